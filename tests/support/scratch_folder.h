#pragma once
// A test's own empty folder under /tmp, removed with everything in it after the test.
#include "file_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

class ScratchFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        char name[] = "/tmp/brellum-test-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder_ = name;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    // Removes everything inside the folder, leaving it empty.
    void empty() const {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder_, ignored)) {
            std::filesystem::remove_all(entry.path(), ignored);
        }
    }
    std::string path(const std::string& name) const { return folder_ + "/" + name; }
    std::string contents(const std::string& name) const { return fileText(path(name)); }

    std::string folder_;
};
