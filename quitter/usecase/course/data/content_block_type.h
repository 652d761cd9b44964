#pragma once

// The kinds of course content blocks, in their stored order. The course text uses heading3,
// heading4, paragraph, list, blockquote and scale; the others are drawn too.
enum class ContentBlockType {
  heading1,
  heading2,
  heading3,
  heading4,
  paragraph,
  list,
  blockquote,
  code,
  divider,
  scale,
};
