#pragma once
// A test's own empty folder under /tmp, removed with everything in it after the test.
#include "file_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

class ScratchFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        char name[] = "/tmp/brellum-test-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder_ = name;
    }
    void TearDown() override { std::system(("rm -rf " + folder_).c_str()); }
    std::string path(const std::string& name) const { return folder_ + "/" + name; }
    std::string contents(const std::string& name) const { return fileText(path(name)); }

    std::string folder_;
};
