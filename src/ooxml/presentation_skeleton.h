#pragma once

#include "platform/opc/opc.h"

#include <cstdint>
#include <string>
#include <vector>

// The fixed frame of every presentation package the system writes: the
// presentation part with its slide list and size, one theme, one slide
// master with one blank layout, the presentation's property parts, and the
// relationships between them. Every text is UTF-8 with an XML declaration
// and no final line feed.

// One entry of the presentation's slide list, in slide order.
struct PresentationSlide {
    std::string relId;    // "rIdSlide%d"
    std::string partName; // "ppt/slides/slide%d.xml"
};
using PresentationSlideList = std::vector<PresentationSlide>;

// 10 x 7.5 inches, the size of a presentation without slides.
inline constexpr int64_t kDefaultSlideCx = 9144000;
inline constexpr int64_t kDefaultSlideCy = 6858000;

enum class PresentationPropertyParts {
    Written, // presProps, tableStyles and viewProps
    Omitted,
};

// Lays the skeleton into a freshly opened container, after the document
// properties: creates "ppt/presentation.xml" with its package relationship
// "rIdPres" (its text is the caller's, written last), then writes the theme,
// the slide master, the blank layout and, unless omitted, the three property
// parts, each with its relationships. Returns the presentation part, null
// when it could not be created.
opcPart writePresentationSkeleton(opcContainer* container,
                                  PresentationPropertyParts propertyParts = PresentationPropertyParts::Written);

// "ppt/slides/slide%d.xml" and "rIdSlide%d" for a slide number.
std::string slidePartName(int number);
std::string slideRelId(int number);

// Creates slide part `number`, relates it from the presentation as
// "rIdSlide%d" and relates it to the blank layout as "rIdLayout". Null, and
// no relationship, when the part could not be created.
opcPart addSlidePart(opcContainer* container, opcPart presentation, int number);

// The text of "ppt/presentation.xml": the slides listed with ids 256, 257, ...
// in list order, the slide size (cx, cy) and the notes size with the sides
// exchanged.
std::string buildPresentationXml(const PresentationSlideList& slides, int64_t cx, int64_t cy);

// The same for slides numbered 1 to slideCount with their default ids.
std::string buildPresentationXml(int slideCount, int64_t cx, int64_t cy);
