// The small global requests that steer the main loop from anywhere in the program (quit,
// screenshot, recorded frames, a skipped presentation). They hold only state, so that any part of
// the program may set them without depending on the loop.
#pragma once

#include <cstdint>

// Asks the program to end: at the end of every loop turn in which the request is set the quit
// message is posted, and the loop ends after the turn that takes it. Never cleared.
void PedirSalida();
bool IsSalidaPedida();

// The program's exit code: 0 unless what ended the program says otherwise (the codes are in
// AvisosArranque.h). Cleared with the other requests.
void PonCodigoSalida(int32_t codigo);
int32_t GetCodigoSalida();

// Asks for a screenshot of the next drawn frame; the loop clears the request once it has tried.
void PideCaptura();
bool IsCapturaPedida();
void OlvidaCaptura();

// Switches frame recording on or off. The prefix (a folder and file prefix, up to 259 characters)
// names the frames "<prefix>RDnnffff.BMP"; the recording number nn is the first from 1 upward whose
// frame 0 does not exist yet, and the frame count restarts at 0.
void ActivaGrabacionFotogramas(bool activa, const char* prefijo);

struct EstadoGrabacionFotogramas {
    bool activa = false;
    char prefijo[260] = {};
    int32_t numero = 0;
    int32_t fotograma = 0;
};
const EstadoGrabacionFotogramas& GetGrabacionFotogramas();
// The loop counts each frame it recorded.
void CuentaFotogramaGrabado();

// The scenario viewer asks that the next drawn frame is not presented (it switches what it shows);
// cleared after each drawn turn.
void SaltaSiguienteVolcado();
bool IsVolcadoSaltado();
void OlvidaSaltoVolcado();

// Clears every request, as at program load.
void ReiniciaPeticionesBucle();
