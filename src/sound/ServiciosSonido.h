// What the sound managers ask of the application above them: whether it is measuring its frame
// rate on its first run, a time in which no sound starts. The application installs the question;
// without it sounds always start.
#pragma once

using FuncionMidiendoArranque = bool (*)();

void PonFuncionMidiendoArranque(FuncionMidiendoArranque funcion);
// True while the application measures its frame rate (no sound starts then).
bool IsMidiendoArranque();
