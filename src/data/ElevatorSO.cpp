/*
 * Reads one number and checks it even when the file leaves it out.
 */
#include "src/data/ElevatorSO.h"

#include "engine/assets/FieldReader.h"

void ElevatorSO::LoadFields(const engine::FieldReader& f) {
    f.Read("Life", Life);
    // The negated comparison refuses NaN too.
    if (!(Life > 0.0f)) f.Fail("Life", "the elevator's life must be above 0");
}
