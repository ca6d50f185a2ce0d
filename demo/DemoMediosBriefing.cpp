// The demo's briefing media, made by code:
// - two voices in the characters' voice folders of the streamed sounds,
//   "DATA\SONIDOS\ESA\LADRON\BRIEF_R1.WAV" (the thief, about a second and a half) and
//   "ESA\COMANDO\BRIEF_C1.WAV" (the commando, one second): syllables of a low tone;
// - "DATA\BRIEFING\DEMO_MEDIOS.GRL", the briefing's picture library: "MAPA", a 640 x 120 band of
//   dark green with a lighter frame and a red mark, drawn over the top of the screen;
// - "DATA\QUASK\BRIEFING.POP", a one-second video (the opening videos' moving shapes at 160 x 120);
// - "DATA\INTERLUDIOS\DEMO_INTERLUDIO" with its library "DEMO_INTERLUDIO.GRL": a 240 x 160 window
//   on a sky-blue background ("CIELO") with two soldiers of the demo figure ("SOLDADO.ABI"), "UNO"
//   walking from tick 0 (looped) and "DOS" standing, who starts walking at tick 20; the script is
//   done at its tick 20;
// - "DATA\BRIEFING\DEMO_MEDIOS", the timeline that plays them over the mission: the thief speaks
//   with his face, the commando answers, the picture is shown while the video plays in the
//   middle of the screen, a half-second fade to dark red and back, the interlude, and a fade to
//   black that ends the briefing. The demo mission opens on no briefing; `tests/Main/
//   arranque_briefing_medios.sh` names this one as the opening briefing of a copy of the mission.
// The timeline and the interlude are read back with the game's own readers before they are kept.
#include "DemoBriefing.h"
#include "EscritorDemo.h"

#include "data/FicheroDatos.h"
#include "formatos/EscritorBytes.h"
#include "formatos/EscritorGRL.h"
#include "formatos/EscritorWav.h"
#include "formatos/VideoDemo.h"
#include "frontend/Briefing/ReproductorBriefing.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr double kPi = 3.14159265358979323846;

// Syllables of a tone: 0.25 s each, the last 0.05 s of each silent.
demo::SonidoWav Voz(double hz, double segundos)
{
    demo::SonidoWav s;
    const uint32_t n = uint32_t(segundos * s.frecuencia);
    for (uint32_t i = 0; i < n; ++i) {
        const double t = double(i) / s.frecuencia;
        const double local = std::fmod(t, 0.25);
        const double envolvente = local < 0.2 ? std::sin(kPi * local / 0.2) : 0.0;
        demo::AnadeMuestra16(s.pcm,
                             0.35 * envolvente * (std::sin(2 * kPi * hz * t) + 0.4 * std::sin(4 * kPi * hz * t)));
    }
    return s;
}

demo::PaletaGRL Paleta()
{
    demo::PaletaGRL p{"MEDIOS", std::vector<uint8_t>(256 * 3, 0)};
    const uint8_t colores[][3] = {{0, 0, 0},     {24, 72, 40},    {120, 176, 120},
                                  {208, 32, 32}, {112, 168, 224}, {64, 112, 40}};
    for (size_t i = 0; i < std::size(colores); ++i)
        for (size_t c = 0; c < 3; ++c) p.rgb[3 * i + c] = colores[i][c];
    return p;
}

const char* const kTimeline = R"([
  .LINEAS (
    ( DRAWJUEGO_ON )
    ( RUNJUEGO_OFF )
    ( ON_ESC_GOTO [ .END 1 ] )
    ( STARTWAVE [ .FILE BRIEF_R1.WAV .ESP RATERO .ANIM_CARA CARARATERO .TIME_MANTENER_CARA 10 ] )
    ( WAITWAVE )
    ( STARTWAVE1 [ .FILE BRIEF_C1.WAV .ESP COMANDO .ANIM_CARA CARACOMANDO .TIME_MANTENER_CARA 0 ] )
    ( WAITWAVE1 )
    ( STARTBMP [ .LIB DEMO_MEDIOS.GRL .BMP MAPA ] )
    ( PRECARGAR_VIDEO [ .FILE BRIEFING.POP .POS ( 240 180 ) ] )
    ( STARTVIDEO [ .PRECARGADO 1 ] )
    ( WAITVIDEO )
    ( STOPBMP )
    ( STARTFADE [ .TICKS 12 .INI 0 .FIN 0.5 .RGB ( 160 0 0 ) ] )
    ( WAITFADE )
    ( STARTFADE [ .TICKS 0 .INI 0 .FIN 0 ] )
    ( STARTINTERLUDIO [ .FILE DEMO_INTERLUDIO .POSVENTANA ( 200 160 ) .FILLFONDO 1 ] )
    ( WAITINTERLUDIO )
    ( STARTFADE [ .TICKS 10 .MANTENER 1 ] )
    ( WAIT [ .TIMER 12 ] )
  )
]
)";

const char* const kInterludio = R"([
  .GRL_LIB DEMO_INTERLUDIO.GRL
  .VENTANA [ .ANCHO 240 .ALTO 160 .BITMAP_FONDO CIELO ]
  .ELEMENTOS [
    .PERSONAJES (
      [ .TOKEN UNO .ABI SOLDADO.ABI .POS_BASE ( 80 130 ) .ANGULO 200 ]
      [ .TOKEN DOS .ABI SOLDADO.ABI .POS_BASE ( 160 130 ) .ANGULO 160 ]
    )
  ]
  .SCRIPT (
    ( 0 LanzaSecuencia [ .PERSONAJE UNO .SECUENCIA ANDAR .LOOP 1 ] )
    ( 0 LanzaSecuencia [ .PERSONAJE DOS .SECUENCIA QUIETO ] )
    ( 20 LanzaSecuencia [ .PERSONAJE DOS .SECUENCIA ANDAR .LOOP 1 ] )
  )
]
)";

int EscribeMedios(const fs::path& instalacion)
{
    std::string error;
    auto falla = [&](const char* que) {
        std::fprintf(stderr, "DemoMediosBriefing: %s: %s\n", que, error.c_str());
        return 1;
    };
    const fs::path esa = instalacion / "DATA" / "SONIDOS" / "ESA";
    if (!demo::EscribeWav(esa / "LADRON" / "BRIEF_R1.WAV", Voz(180.0, 1.5), &error)) return falla("BRIEF_R1.WAV");
    if (!demo::EscribeWav(esa / "COMANDO" / "BRIEF_C1.WAV", Voz(140.0, 1.0), &error)) return falla("BRIEF_C1.WAV");

    demo::ImagenGRL mapa = demo::ImagenLisa("MAPA", 640, 120, 1);
    demo::PintaRect(mapa, 0, 0, 640, 4, 2);
    demo::PintaRect(mapa, 0, 116, 640, 120, 2);
    demo::PintaRect(mapa, 0, 0, 4, 120, 2);
    demo::PintaRect(mapa, 636, 0, 640, 120, 2);
    demo::PintaRect(mapa, 300, 50, 320, 70, 3);
    if (!demo::EscribeGRL(instalacion / "DATA" / "BRIEFING" / "DEMO_MEDIOS.GRL", {mapa}, {Paleta()}, &error))
        return falla("DEMO_MEDIOS.GRL");

    demo::ImagenGRL cielo = demo::ImagenLisa("CIELO", 240, 160, 4);
    demo::PintaRect(cielo, 0, 120, 240, 160, 5);
    if (!demo::EscribeGRL(instalacion / "DATA" / "INTERLUDIOS" / "DEMO_INTERLUDIO.GRL", {cielo}, {Paleta()}, &error))
        return falla("DEMO_INTERLUDIO.GRL");

    const demo::DescripcionVideo video = demo::VideoDemo(160, 120, demo::kFpsVideoDemo);
    if (!demo::EscribeVideo(instalacion / "DATA" / "QUASK" / "BRIEFING.POP", video, &error))
        return falla("BRIEFING.POP");

    FicheroDatosTexto interludio;
    if (interludio.LeeTexto(kInterludio, nullptr) != 0) {
        std::fprintf(stderr, "DemoMediosBriefing: DEMO_INTERLUDIO does not read back\n");
        return 1;
    }
    if (!demo::CompruebaLineaTiempo(kTimeline, "DEMO_MEDIOS", 19)) return 1;
    if (!demo::GuardaBytes(instalacion / "DATA" / "INTERLUDIOS" / "DEMO_INTERLUDIO", std::string(kInterludio), &error))
        return falla("DEMO_INTERLUDIO");
    if (!demo::GuardaBytes(instalacion / "DATA" / "BRIEFING" / "DEMO_MEDIOS", std::string(kTimeline), &error))
        return falla("DEMO_MEDIOS");
    return 0;
}

const demo::RegistroEscritorDemo kRegistroMedios("the briefing media and the interlude", 126, &EscribeMedios);

}  // namespace
