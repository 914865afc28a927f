// The program's name and version as recordings carry them.
#include "recording/script/recording_heading.h"

RecordingHeading ThisProgramsHeading() {
  return {"vexa", VEXA_VERSION, recordingFormat};
}
