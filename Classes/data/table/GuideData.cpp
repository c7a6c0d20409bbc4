#include "data/table/GuideData.h"

#include "data/table/TableReader.h"

bool GuideData::readData(const std::string& path, bool forced) {
    return table::read(path, table::Manner::Keeping, steps_, [forced](const table::Row& row) {
        // A step without a picture or a text has a number in that cell.
        const auto textIfAny = [&row](size_t column) { return row.hasText(column) ? row.text(column) : std::string(); };
        GuideItem step;
        step.id = row.integer(0);
        step.picture = textIfAny(1);
        step.hintType = row.integer(2);
        step.textId = textIfAny(3);
        step.extraText = textIfAny(4);
        row.read(5, step.group, step.step);
        if (forced) step.kind = row.integer(7);
        step.forced = forced;
        return step;
    });
}
