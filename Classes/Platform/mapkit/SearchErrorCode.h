#pragma once

namespace mapkit {

// How a search of the map kit ended.
enum class SearchErrorCode {
  NoError = 0,
  // The server knows no such line.
  ResultNotFound,
  // No reply: no network, a time-out or a dropped connection.
  NetworkError,
  // A reply that is not the search's result (a server error, a broken body).
  ServerError,
};

}  // namespace mapkit
