#include "CharterTypeChoice.h"

#include "RecordFields.h"

BancheCommitViewControllerLink CharterTypeChoice::fromTypeList(const Json& type) {
  return BancheCommitViewControllerLink{.Bustypeid = RecordFields::text(type, "Bustypeid"),
                                        .Busvoltype = RecordFields::text(type, "Busvoltype")};
}

BancheCommitViewControllerLink CharterTypeChoice::fromPicture(const Json& entry) {
  BancheCommitViewControllerLink link;
  if (RecordFields::find(entry, "Bustypeid")) link.Bustypeid = RecordFields::text(entry, "Bustypeid");
  if (RecordFields::find(entry, "Busvoltype")) link.Busvoltype = RecordFields::text(entry, "Busvoltype");
  return link;
}
