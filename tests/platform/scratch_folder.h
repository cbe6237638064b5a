#pragma once
// A fresh current folder per test, and writers for the small picture and
// wave files the platform tests load by bare name.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/geometry.h"
#include "picture_files.h"
#include "platform/test_hooks.h"

class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = std::filesystem::current_path();
        char tmpl[] = "/tmp/platform-test-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        folder_ = tmpl;
        std::filesystem::current_path(folder_);
        platform::hooks().reset();
    }
    void TearDown() override
    {
        platform::hooks().reset();
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }
    std::filesystem::path previous_, folder_;
};
