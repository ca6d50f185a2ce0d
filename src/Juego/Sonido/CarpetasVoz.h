// The folder of the streamed voice files of each character kind, under the streamed sounds'
// folder: "COMANDO" speaks from "ESA\COMANDO\", "RATERO" from "ESA\LADRON\" and so on. Mission
// scripts put it in front of the file a character says (`LANZA_WAV_STREAM`).
#pragma once

// The folder of a kind, compared without regard to case; "" for a kind that has none.
const char* GetCarpetaVozPersonaje(const char* tipo);
