#pragma once

namespace mapkit {

// How a search of the map kit ended. The numbers are the kit's own: pages
// that test an answer by number (5 for no result, 6 for a start and an end
// too close together) read them as written here.
enum class SearchErrorCode {
  NoError = 0,
  // No reply: no network, a time-out or a dropped connection.
  NetworkError = 1,
  // A reply that is not the search's result (a server error, a broken body).
  ServerError = 2,
  // The server knows nothing that matches.
  ResultNotFound = 5,
  // A transit search whose start and end lie too close together to ride.
  RouteStartEndTooClose = 6,
};

}  // namespace mapkit
