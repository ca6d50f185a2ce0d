// The demo mission's audio, in "DATA\SONIDOS\":
// - one generated sound for every code of the physical sound table that the sound list does not
//   name yet ("F_<code>.WAV", appended to "SONIDOS.LIS" after the demo's own sounds): rolling
//   noise for the thunder ("TRN1" to "TRN3"), a rain loop ("LLV1"), running water ("RIOS",
//   "RIO2"), bird chirps ("PAJ1" to "PAJ8"), and a short tone of the code's own pitch for the rest;
// - the mission's music tracks, streamed: the two built-in ones ("M_DEFECT.WAV" and
//   "TUT00517.WAV"), "DEMO.WAV" (the exterior's track, "DEMO" in the mission's "MUSICA" block)
//   and "INVASION.WAV";
// - "ESA\ESA.MSB", the characters' spoken replies, with the reply files it names: the commando
//   answers a selection with three variants, moves (normal, cautious, and for a group), starts,
//   refuses and reports an order done; the spy and the thief answer a selection with two
//   variants, a move (alone and for a group) and a wound; the crowd answers a selection.
// The mission's ambient sources ("SONIDOSAMBIENTE": the river along its middle line, birds at
// the houses, crickets all over the night exterior, a hum indoors) are in "DEMO.MIS".
#include "EscritorDemo.h"

#include "formatos/EscritorBytes.h"
#include "formatos/EscritorWav.h"

#include "base/GeneradorAleatorio.h"
#include "sound/GestorDatosSonido.h"
#include "sound/GestorSndFis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr double kPi = 3.14159265358979323846;
constexpr uint32_t kFrecuencia = 22050;

demo::SonidoWav Mono(double segundos, const std::function<double(double)>& f)
{
    demo::SonidoWav s;
    s.frecuencia = kFrecuencia;
    const auto n = static_cast<uint32_t>(segundos * kFrecuencia);
    for (uint32_t i = 0; i < n; ++i) demo::AnadeMuestra16(s.pcm, f(double(i) / kFrecuencia));
    return s;
}

double Seno(double hz, double t) { return std::sin(2.0 * kPi * hz * t); }

// A rise of 5 ms and a fall over the rest.
double Envolvente(double t, double duracion) { return std::min(t / 0.005, 1.0) * std::max(0.0, 1.0 - t / duracion); }

// Noise from the game's own generator, smoothed by a one-pole filter (0 < suavizado < 1).
std::function<double(double)> Ruido(const std::string& semilla, double suavizado)
{
    auto g = std::make_shared<GeneradorAleatorio>();
    g->Siembra(semilla.c_str());
    auto anterior = std::make_shared<double>(0.0);
    return [=](double) {
        const double r = g->Siguiente() / double(GeneradorAleatorio::MAXIMO) * 2.0 - 1.0;
        *anterior = suavizado * *anterior + (1.0 - suavizado) * r;
        return *anterior;
    };
}

demo::SonidoWav SonidoDeCodigo(const std::string& codigo)
{
    if (codigo.rfind("TRN", 0) == 0) {
        auto ruido = Ruido(codigo, 0.97);
        return Mono(1.5, [=](double t) { return 3.0 * ruido(t) * std::min(t / 0.05, 1.0) * std::exp(-t * 2.0); });
    }
    if (codigo == "LLV1" || codigo == "RIOS" || codigo == "RIO2") {
        auto ruido = Ruido(codigo, codigo == "LLV1" ? 0.3 : 0.85);
        return Mono(2.0, [=](double t) { return (codigo == "LLV1" ? 0.35 : 0.8) * ruido(t); });
    }
    if (codigo.rfind("PAJ", 0) == 0) {
        const double base = 2500.0 + 150.0 * (codigo[3] - '0');
        return Mono(0.3, [=](double t) {
            const double local = std::fmod(t, 0.1);
            return 0.5 * Seno(base + 8000.0 * local, t) * Envolvente(local, 0.08);
        });
    }
    uint32_t h = 0;
    for (char c : codigo) h = h * 31 + static_cast<unsigned char>(c);
    const double hz = 220.0 + double(h % 48) * 20.0;
    return Mono(0.15, [=](double t) { return 0.5 * Seno(hz, t) * Envolvente(t, 0.15); });
}

demo::SonidoWav Melodia(const std::vector<double>& notas, double porNota)
{
    return Mono(porNota * double(notas.size()), [=](double t) {
        const size_t i = std::min(size_t(t / porNota), notas.size() - 1);
        const double local = t - double(i) * porNota;
        return notas[i] == 0.0 ? 0.0 : 0.3 * Seno(notas[i], t) * Envolvente(local, porNota);
    });
}

// A reply: a short "voice" of three syllables at a pitch of its own.
demo::SonidoWav Respuesta(double hz)
{
    return Mono(0.6, [=](double t) {
        const double local = std::fmod(t, 0.2);
        return 0.4 * (Seno(hz, t) + 0.5 * Seno(2 * hz, t)) * Envolvente(local, 0.18);
    });
}

constexpr const char* kEsa =
    R"(# The characters' spoken replies: voice, event, mode, kind, then up to two lists of files.
[
  .COMANDO [
    .SELECCION [ .NORMAL [ .SIMPLE ( ( C_SEL1.WAV C_SEL2.WAV C_SEL3.WAV ) ) ] ]
    .MOVIMIENTO [
      .NORMAL [ .SIMPLE ( ( C_MOV1.WAV C_MOV2.WAV ) ( C_MOVA.WAV ) ) .MULTIPLE ( ( C_GRUPO.WAV ) ) ]
      .PRECAVIDO [ .SIMPLE ( ( C_CAUTO.WAV ) ) ]
    ]
    .EMPEZAR [ .NORMAL [ .SIMPLE ( ( C_EMPIEZA.WAV ) ) ] ]
    .NEGACION [ .NORMAL [ .SIMPLE ( ( C_NO.WAV ) ) ] ]
    .ORDEN_CUMPLIDA [ .NORMAL [ .SIMPLE ( ( C_HECHO.WAV ) ) ] ]
  ]
  .ESPIA [
    .SELECCION [ .NORMAL [ .SIMPLE ( ( E_SEL1.WAV E_SEL2.WAV ) ) ] ]
    .MOVIMIENTO [ .NORMAL [ .SIMPLE ( ( E_MOV1.WAV ) ) .MULTIPLE ( ( E_GRUPO.WAV ) ) ] ]
    .HERIDO [ .NORMAL [ .SIMPLE ( ( E_HERIDO.WAV ) ) ] ]
  ]
  .RATERO [
    .SELECCION [ .NORMAL [ .SIMPLE ( ( R_SEL1.WAV R_SEL2.WAV ) ) ] ]
    .MOVIMIENTO [ .NORMAL [ .SIMPLE ( ( R_MOV1.WAV ) ) .MULTIPLE ( ( R_GRUPO.WAV ) ) ] ]
    .HERIDO [ .NORMAL [ .SIMPLE ( ( R_HERIDO.WAV ) ) ] ]
  ]
  .CHUSMA [ .SELECCION [ .NORMAL [ .SIMPLE ( ( CH_SEL1.WAV CH_SEL2.WAV ) ) ] ] ]
]
)";

int EscribeAudioMision(const fs::path& instalacion)
{
    const fs::path carpeta = instalacion / "DATA" / "SONIDOS";
    std::string error;
    // The codes the list already names keep their sounds.
    std::string lista;
    {
        std::ifstream f(carpeta / "SONIDOS.LIS", std::ios::binary);
        lista.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    std::set<std::string> nombrados;
    for (size_t p = lista.find('*'); p != std::string::npos; p = lista.find('*', p + 1)) {
        size_t q = p + 1;
        while (q < lista.size() && lista[q] == ' ') ++q;
        nombrados.insert(lista.substr(q, 4));
    }
    std::string anadido = "Sonidos fisicos de la mision\r\n";
    const FilaSonidoFisico* tabla = GestorSndFis::GetTablaFija();
    for (int32_t i = 0; i < GestorSndFis::NUM_FILAS; ++i) {
        const std::string codigo = TextoCodigoSonido(tabla[i].codigo);
        if (!nombrados.insert(codigo).second) continue;
        if (!demo::EscribeWav(carpeta / ("F_" + codigo + ".WAV"), SonidoDeCodigo(codigo), &error)) {
            std::fprintf(stderr, "F_%s.WAV: %s\n", codigo.c_str(), error.c_str());
            return 1;
        }
        anadido += "* " + codigo + " F_" + codigo + "\r\n";
    }
    if (!demo::GuardaBytes(carpeta / "SONIDOS.LIS", lista + anadido, &error)) {
        std::fprintf(stderr, "SONIDOS.LIS: %s\n", error.c_str());
        return 1;
    }
    const double C4 = 261.63, E4 = 329.63, G4 = 392.00, A4 = 440.00, C5 = 523.25, D4 = 293.66, Eb4 = 311.13;
    const struct {
        const char* nombre;
        demo::SonidoWav sonido;
    } ficheros[] = {
        {"M_DEFECT.WAV", Melodia({C4, E4, G4, E4, C4, 0, G4, 0}, 0.4)},
        {"TUT00517.WAV", Melodia({A4, 0, A4, 0, C5, A4, E4, 0}, 0.3)},
        {"DEMO.WAV", Melodia({G4, E4, C4, E4, G4, A4, G4, 0, E4, D4, C4, 0}, 0.35)},
        {"INVASION.WAV", Melodia({C4, Eb4, C4, Eb4, G4, Eb4, C4, 0}, 0.2)},
        {"ESA/C_SEL1.WAV", Respuesta(180)},
        {"ESA/C_SEL2.WAV", Respuesta(190)},
        {"ESA/C_SEL3.WAV", Respuesta(200)},
        {"ESA/C_MOV1.WAV", Respuesta(210)},
        {"ESA/C_MOV2.WAV", Respuesta(220)},
        {"ESA/C_MOVA.WAV", Respuesta(230)},
        {"ESA/C_GRUPO.WAV", Respuesta(240)},
        {"ESA/C_CAUTO.WAV", Respuesta(150)},
        {"ESA/C_EMPIEZA.WAV", Respuesta(250)},
        {"ESA/C_NO.WAV", Respuesta(140)},
        {"ESA/C_HECHO.WAV", Respuesta(260)},
        {"ESA/E_SEL1.WAV", Respuesta(330)},
        {"ESA/E_SEL2.WAV", Respuesta(340)},
        {"ESA/E_MOV1.WAV", Respuesta(350)},
        {"ESA/E_GRUPO.WAV", Respuesta(360)},
        {"ESA/E_HERIDO.WAV", Respuesta(130)},
        {"ESA/R_SEL1.WAV", Respuesta(370)},
        {"ESA/R_SEL2.WAV", Respuesta(380)},
        {"ESA/R_MOV1.WAV", Respuesta(390)},
        {"ESA/R_GRUPO.WAV", Respuesta(400)},
        {"ESA/R_HERIDO.WAV", Respuesta(125)},
        {"ESA/CH_SEL1.WAV", Respuesta(300)},
        {"ESA/CH_SEL2.WAV", Respuesta(320)},
    };
    for (const auto& f : ficheros)
        if (!demo::EscribeWav(carpeta / f.nombre, f.sonido, &error)) {
            std::fprintf(stderr, "%s: %s\n", f.nombre, error.c_str());
            return 1;
        }
    if (!demo::GuardaBytes(carpeta / "ESA" / "ESA.MSB", std::string_view(kEsa), &error)) {
        std::fprintf(stderr, "ESA.MSB: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

// After the sound list of the demo's own sounds (140), before the packs.
const demo::RegistroEscritorDemo kRegistroAudio("mission sounds, music, ESA.MSB", 141, &EscribeAudioMision);

}  // namespace
