#pragma once

#include <gtest/gtest.h>

#include "shell/form1_layout.h"

namespace lirawen::testing {

// The main window's stored layout, read once for the whole test program.
inline const FormLayout& form1StoredLayout() {
    static const FormLayout form = [] {
        auto result = form1Layout();
        EXPECT_TRUE(result) << result.error.toStdString();
        return result ? std::move(*result.value) : FormLayout();
    }();
    return form;
}

}  // namespace lirawen::testing
