/*
 * Builds the request form's link from a vehicle type; the two entry points differ only in how they
 * treat an absent field.
 */
#include "CharterTypeChoice.h"

namespace {

std::optional<std::string> presetOf(const NullableField<std::string>& field) {
  if (field.state == NullableField<std::string>::State::Absent) return std::nullopt;
  return field.value;
}

}  // namespace

BancheCommitViewControllerLink CharterTypeChoice::fromTypeList(const BusTypeRecord& type) {
  // The field's state is not consulted, so both presets are set.
  return BancheCommitViewControllerLink{.Bustypeid = type.Bustypeid.value, .Busvoltype = type.Busvoltype.value};
}

BancheCommitViewControllerLink CharterTypeChoice::fromPicture(const BusTypeRecord& type) {
  return BancheCommitViewControllerLink{.Bustypeid = presetOf(type.Bustypeid), .Busvoltype = presetOf(type.Busvoltype)};
}
