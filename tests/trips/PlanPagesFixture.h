#pragma once

#include "UiFixture.h"

// The headless world of the plan pages: a fresh, launched application with
// a visible key window and the project's own images.
class PlanPagesFixture : public UiFixture {
 protected:
  PlanPagesFixture();
  ~PlanPagesFixture() override;
};
