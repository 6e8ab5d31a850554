#pragma once

#include <utility>

// A reply field that the service may send as the JSON null, where the pages
// treat null differently from a value: the value read (the type's default
// unless the field held one), and whether the field was absent, null or set.
// A field of the wrong type reads as absent.
template <class T>
struct NullableField {
  enum class State { Absent, Null, Present };

  T value{};
  State state = State::Absent;

  // A field that holds the value.
  static NullableField of(T value) { return {std::move(value), State::Present}; }

  bool isNull() const { return state == State::Null; }
  bool isPresent() const { return state == State::Present; }
  bool isNullOrAbsent() const { return state != State::Present; }
  bool operator==(const NullableField&) const = default;
};
