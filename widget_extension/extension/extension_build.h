#pragma once

// The two builds of the one extension source: they differ in their families and version gates.
enum class ExtensionBuild { phone, watch };
