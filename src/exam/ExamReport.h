#pragma once

// The blocks of the examination report, in the order they are written: the core sections
// always, each speciality block when one of its values is filled.
namespace examreport {

enum Block : int {
    core = 0,
    earNoseThroat = 1,
    gynaecology = 2,
    eyes = 3,
    heart = 4,
};

} // namespace examreport
