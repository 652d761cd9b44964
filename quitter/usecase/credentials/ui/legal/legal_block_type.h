#pragma once

// What a block of a legal document is, which decides how it is drawn.
enum class LegalBlockType { title, heading, paragraph, listItem };
