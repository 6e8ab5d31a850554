#pragma once

// What a request of a paged list asked for: the page, and the request's
// place among those asked, so that only the reply of the one asked last is
// applied.
struct PageTicket {
  int page = 1;
  unsigned generation = 0;
};
