/*
 * Turns a run into XML and back. Under one root, `BallData` lists the steps and `TouchData` the
 * drags, and each value is an attribute. The `Write` functions and the two readers must agree on
 * the attribute names. Numbers are rounded on writing, so a run that is read back is close to the
 * recorded one but need not equal it. A run with no steps can be written, but reading it throws.
 */
#include "play/recording/recorded_run.h"

#include <sstream>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "foundation/format_error.h"
#include "foundation/utils/numbers.h"
#include "foundation/utils/text.h"
#include "foundation/utils/vector_text.h"

namespace orb {
namespace {

// Used for vectors, quaternions and durations alike, so it sets both the precision of a replay and
// the size of the file.
constexpr int kDecimals = 5;

void CreateAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    // pugixml copies the text into the document, so the temporary strings that callers pass may
    // die right after the call.
    element.append_attribute(name) = value.c_str();
}

void Write(pugi::xml_node element, const RecordedRun::Step& step) {
    CreateAttribute(element, "pos", Utils::Vector3ToString(step.position, kDecimals));
    CreateAttribute(element, "rot", Utils::QuaternionToString(step.rotation, kDecimals));
    CreateAttribute(element, "vel", Utils::Vector3ToString(step.velocity, kDecimals));
    CreateAttribute(element, "avel", Utils::Vector3ToString(step.angularVelocity, kDecimals));
}

void Write(pugi::xml_node element, const RecordedRun::Drag& drag) {
    CreateAttribute(element, "f", std::to_string(drag.frame));
    CreateAttribute(element, "posS", Utils::Vector3ToString(drag.start, kDecimals));
    CreateAttribute(element, "posE", Utils::Vector3ToString(drag.end, kDecimals));
    // The inner braces take the precision from the last argument, so a duration of 0.5 is written
    // as 0.50000.
    CreateAttribute(element, "dur", fmt::format("{:.{}f}", Utils::RoundFloat(drag.duration, kDecimals), kDecimals));
}

// The view points into the document's own memory and must not outlive it. A missing attribute
// throws, so it can't pass for an empty or zero value.
std::string_view Attribute(pugi::xml_node element, const char* name) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) throw FormatError(fmt::format("an element with '{}'", name), element.name());
    return attribute.value();
}

RecordedRun::Step ReadStep(pugi::xml_node element) {
    // The values fill the struct by position. Three of the four members are `Vector3`, so
    // reordering them in `Step` would still compile and would mix up the data.
    return {Utils::StringToVector3(Attribute(element, "pos")), Utils::StringToQuaternion(Attribute(element, "rot")),
            Utils::StringToVector3(Attribute(element, "vel")), Utils::StringToVector3(Attribute(element, "avel"))};
}

RecordedRun::Drag ReadDrag(pugi::xml_node element) {
    // Also by position: frame, start, end, duration, as `Drag` declares them.
    return {Utils::ParseInt(Attribute(element, "f")), Utils::StringToVector3(Attribute(element, "posS")),
            Utils::StringToVector3(Attribute(element, "posE")), Utils::ParseFixedPoint(Attribute(element, "dur"))};
}

template <class Item>
void ReadAll(pugi::xml_node root, const char* container, Item (*read)(pugi::xml_node), std::vector<Item>& items) {
    // A race keeps a run for each opponent while it lasts, so none is given more room than it takes.
    size_t count = 0;
    // Every container of this name counts, so two lists of 3 and 2 elements reserve room for 5
    // items and are read as one. The test for elements skips loose text and must be the same in
    // both passes. The names of the elements inside are not checked.
    for (const pugi::xml_node list : root.children(container)) {
        for (const pugi::xml_node element : list) count += element.type() == pugi::node_element;
    }
    items.reserve(count);
    for (const pugi::xml_node list : root.children(container)) {
        for (const pugi::xml_node element : list) {
            if (element.type() == pugi::node_element) items.push_back(read(element));
        }
    }
}

}  // namespace

std::string RecordedRun::ToXml() const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("GameRecord");
    pugi::xml_node ballData = root.append_child("BallData");
    pugi::xml_node touchData = root.append_child("TouchData");
    for (const Step& step : steps) Write(ballData.append_child("b"), step);
    for (const Drag& drag : drags) Write(touchData.append_child("t"), drag);

    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    // Calling `str` on an rvalue lets the stream give up its buffer instead of copying a long
    // text.
    return std::move(text).str();
}

RecordedRun RecordedRun::FromXml(std::string_view text) {
    constexpr size_t kQuoted = 40;
    pugi::xml_document document;
    RecordedRun run;
    // The buffer is copied by pugixml, so the view needs no terminating zero. After a failed parse
    // nothing is read, and the check for empty steps below reports it.
    if (document.load_buffer(text.data(), text.size())) {
        ReadAll(document.document_element(), "BallData", ReadStep, run.steps);
        // A run without drags is valid; only the steps are required.
        ReadAll(document.document_element(), "TouchData", ReadDrag, run.drags);
    }
    // Quotes at most the first 40 characters; `substr` shortens the count for shorter text and
    // accepts an empty one.
    if (run.steps.empty()) throw FormatError("a recorded run", text.substr(0, kQuoted));
    return run;
}

}  // namespace orb
