#!/usr/bin/env bash
# The Debian packages the project builds with. Sourced by the other scripts.
BUILD_PACKAGES=(build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libglm-dev nlohmann-json3-dev libcli11-dev libstb-dev
  libcurl4-openssl-dev libcpp-httplib-dev libssl-dev zlib1g-dev libicu-dev)
DESKTOP_PACKAGES=(libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libepoxy-dev
  fonts-noto-core fonts-noto-cjk fonts-thai-tlwg)
# What the tests need besides: a virtual display for the desktop tests on a machine without
# one, and the locales for the test that a comma-decimal locale changes no number text.
TEST_PACKAGES=(xvfb xauth locales)
