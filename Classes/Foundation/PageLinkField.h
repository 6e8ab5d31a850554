#pragma once

// One option of a page link: the key it is known by when a page is opened
// by name (a script's `open CLASS key=value`), and the member that holds it.
// Keys keep the names of the page's setters, as the service's keys do.
template <class Link, class Member>
struct PageLinkField {
  const char* name;
  Member Link::*member;
};

template <class Link, class Member>
PageLinkField(const char*, Member Link::*) -> PageLinkField<Link, Member>;
