// The campaign of the demo data set and its load screens:
// - "DATA\MISIONES\MISIONES.DAT", the campaign list: the demo mission "DEMO" (folder DEMO, a main
//   mission with its own load screen and its three mission codes) and "DEMO_NOCHE" (folder
//   DEMO_NOCHE, the same mission at night: DemoMisionNoche.cpp), a minor mission that depends on
//   it, and "DEMO_RED" (folder DEMO, the mission for two: DemoMisionRed.cpp), a minor mission of
//   it too, whose two characters are the roles of a cooperative network game;
// - "DATA\MISIONES\EXTRA.DAT", a list file for the command line's "Em": "DEMO_EXTRA", a tutorial;
// - "DATA\MISIONES\BRIEFING.DAT", another list file for "Em": "DEMO_BRIEFING", the demo mission
//   opened by its preview timeline "DEMO_AVANCE" (DemoBriefing.cpp), started from the missions
//   window by its codes ("AVANF", "AVANN", "AVAND"). Its mission file
//   "DATA\MISIONES\DEMO\DEMO_BRIEFING.MIS" is "DEMO.MIS" once every writer of that file has run,
//   with "DEMO_AVANCE" as the briefing that opens it ("BRIEFING" / "INICIAL"). The demo mission
//   itself opens on no briefing: "-Warp DEMO" and the recordings of its runs start it as a player
//   does, and would all start on one;
// - "DATA\INTERFAZ\SAVELOAD.GRL", the standard load screen: a picture of a crate of dynamite under
//   a night sky ("DIBUJO"), the fuse that burns down toward the crate ("BARRA"), its spark in nine
//   frames ("Chispa01".."Chispa09"), the titles "LOAD" ("CARGANDO") and "SAVE" ("GRABANDO"), and
//   the bar of a mission's own screen ("FondoBarra", "RellenoBarra");
// - "DATA\MISIONES\DEMO\CARGA.DAT" with "CARGA.GRL", the demo mission's own load screen: the
//   map's river and bridge as a background and four signs that appear as the load advances.
// The list files and the mission file are read back with the game's own readers before they are
// kept.
#include "EscritorDemo.h"
#include "Juego/Mision/ListaMisiones.h"
#include "Juego/Mision/RegistroBriefing.h"
#include "data/FicheroDatos.h"
#include "data/NodoDatos.h"
#include "formatos/EscritorBytes.h"
#include "formatos/EscritorGRL.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const char* const kMisiones = R"([
  .DEMO [
    .MIS DEMO
    .DIR DEMO
    .HTIT MDEM
    .ALIADOS ( COMANDO )
    .FICHERO_PROGRESO CARGA.DAT
    .CONCEPTOS_PUNTUA 255
    .TIPO_MISION PRINCIPAL
    .CLAVE_FACIL PUENF
    .CLAVE_NORMAL PUENN
    .CLAVE_DIFICIL PUEND
  ]
  .DEMO_NOCHE [
    .MIS DEMO_NOCHE
    .DIR DEMO_NOCHE
    .HTIT MDEN
    .ALIADOS ( COMANDO )
    .DEPENDE_DE DEMO
    .TIPO_MISION CHICHINABO
    .CLAVE_FACIL NOCHF
    .CLAVE_NORMAL NOCHN
    .CLAVE_DIFICIL NOCHD
  ]
  .DEMO_RED [
    .MIS DEMO_RED
    .DIR DEMO
    .HTIT MDER
    .ALIADOS ( COMANDO ESPIA )
    .DEPENDE_DE DEMO
    .TIPO_MISION CHICHINABO
    .CLAVE_FACIL DOSJF
    .CLAVE_NORMAL DOSJN
    .CLAVE_DIFICIL DOSJD
  ]
]
)";

const char* const kExtra = R"([
  .DEMO_EXTRA [
    .MIS DEMO_EXTRA
    .DIR DEMO
    .HTIT MDEX
    .ALIADOS ( COMANDO )
    .TIPO_MISION TUTORIAL
  ]
]
)";

const char* const kBriefing = R"([
  .DEMO_BRIEFING [
    .MIS DEMO_BRIEFING
    .DIR DEMO
    .HTIT MDEM
    .ALIADOS ( COMANDO )
    .FICHERO_PROGRESO CARGA.DAT
    .CONCEPTOS_PUNTUA 255
    .TIPO_MISION PRINCIPAL
    .CLAVE_FACIL AVANF
    .CLAVE_NORMAL AVANN
    .CLAVE_DIFICIL AVAND
  ]
]
)";

// The briefing that opens the copy of the demo mission.
constexpr const char* kInicial = "DEMO_AVANCE";

const char* const kCargaDemo = R"([
  .FICHERO_GRAFICOS CARGA.GRL
  .FONDO FONDO
  .GRAFICOS (
    ( SENAL1 ( 60 60 ) )
    ( SENAL2 ( 200 120 ) )
    ( SENAL3 ( 340 60 ) )
    ( SENAL4 ( 480 120 ) )
  )
]
)";

// ---- Pictures drawn by code -------------------------------------------------------------------

// An 8-bit picture being drawn; index 0 is transparent in the sprites that have holes.
struct Dibujo {
    int32_t ancho, alto;
    std::vector<uint8_t> p;
    Dibujo(int32_t a, int32_t h, uint8_t fondo) : ancho(a), alto(h), p(size_t(a * h), fondo) {}
    void Pon(int32_t x, int32_t y, uint8_t c)
    {
        if (x >= 0 && y >= 0 && x < ancho && y < alto) p[size_t(y * ancho + x)] = c;
    }
    void Rect(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t c)
    {
        for (int32_t j = y; j < y + h; ++j)
            for (int32_t i = x; i < x + w; ++i) Pon(i, j, c);
    }
    void Circulo(int32_t cx, int32_t cy, int32_t r, uint8_t c)
    {
        for (int32_t j = -r; j <= r; ++j)
            for (int32_t i = -r; i <= r; ++i)
                if (i * i + j * j <= r * r) Pon(cx + i, cy + j, c);
    }
    demo::ImagenGRL Imagen(const char* nombre, int32_t paleta = 0) const
    {
        demo::ImagenGRL imagen;
        imagen.nombre = nombre;
        imagen.paleta = paleta;
        imagen.ancho = ancho;
        imagen.alto = alto;
        imagen.indices = p;
        return imagen;
    }
};

// Colours of the palettes. 0 transparent; 1 black, 2 white; 16..47 a blue ramp (sky), 48..63 a
// brown ramp (wood, fuse), 64..79 a yellow-to-orange ramp (fire), 80..95 a green ramp (grass),
// 96..111 a grey ramp.
demo::PaletaGRL Paleta(const char* nombre)
{
    demo::PaletaGRL paleta{nombre, std::vector<uint8_t>(256 * 3, 0)};
    const auto pon = [&](int32_t i, int32_t r, int32_t g, int32_t b) {
        paleta.rgb[size_t(i * 3)] = uint8_t(r);
        paleta.rgb[size_t(i * 3 + 1)] = uint8_t(g);
        paleta.rgb[size_t(i * 3 + 2)] = uint8_t(b);
    };
    pon(1, 0, 0, 0);
    pon(2, 255, 255, 255);
    for (int32_t i = 0; i < 32; ++i) pon(16 + i, 8 + i * 2, 16 + i * 3, 48 + i * 5);
    for (int32_t i = 0; i < 16; ++i) pon(48 + i, 70 + i * 8, 40 + i * 6, 16 + i * 3);
    for (int32_t i = 0; i < 16; ++i) pon(64 + i, 255, 255 - i * 10, 200 - i * 12);
    for (int32_t i = 0; i < 16; ++i) pon(80 + i, 20 + i * 4, 70 + i * 8, 20 + i * 3);
    for (int32_t i = 0; i < 16; ++i) pon(96 + i, 30 + i * 12, 30 + i * 12, 34 + i * 12);
    return paleta;
}

// Capital letters of five by seven dots for the titles: each row is five bits, the first dot in
// bit 4.
const std::array<uint8_t, 7>* Letra(char c)
{
    static const std::array<uint8_t, 7> A = {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11};
    static const std::array<uint8_t, 7> B = {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E};
    static const std::array<uint8_t, 7> C = {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E};
    static const std::array<uint8_t, 7> D = {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E};
    static const std::array<uint8_t, 7> G = {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F};
    static const std::array<uint8_t, 7> N = {0x11, 0x19, 0x15, 0x13, 0x11, 0x11, 0x11};
    static const std::array<uint8_t, 7> O = {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E};
    static const std::array<uint8_t, 7> R = {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11};
    switch (c) {
    case 'A': return &A;
    case 'B': return &B;
    case 'C': return &C;
    case 'D': return &D;
    case 'G': return &G;
    case 'N': return &N;
    case 'O': return &O;
    case 'R': return &R;
    default: return nullptr;
    }
}

// A title in letters drawn two pixels a dot, with a black shadow.
Dibujo Titulo(const std::string& texto)
{
    Dibujo d(int32_t(texto.size()) * 12 + 2, 16, 0);
    for (size_t k = 0; k < texto.size(); ++k) {
        const std::array<uint8_t, 7>* letra = Letra(texto[k]);
        if (letra == nullptr) continue;
        for (int32_t fila = 0; fila < 7; ++fila)
            for (int32_t col = 0; col < 5; ++col)
                if ((*letra)[size_t(fila)] >> (4 - col) & 1) {
                    const int32_t x = int32_t(k) * 12 + col * 2, y = fila * 2;
                    d.Rect(x + 1, y + 1, 2, 2, 1);
                    d.Rect(x, y, 2, 2, 70);
                }
    }
    return d;
}

// The standard screen's picture: a night sky over a field, a crate of dynamite on the right and
// the groove the fuse lies in.
Dibujo Escena()
{
    Dibujo d(480, 400, 16);
    for (int32_t y = 0; y < 300; ++y) d.Rect(0, y, 480, 1, uint8_t(16 + y * 31 / 299));
    d.Rect(0, 300, 480, 100, 84);
    for (int32_t y = 300; y < 400; y += 6) d.Rect((y * 37) % 480, y, 24, 2, 88);
    for (int32_t i = 0; i < 40; ++i) d.Pon((i * 97) % 480, (i * 53) % 250, 2);
    d.Circulo(80, 70, 26, 110);
    // The crate, with its sticks of dynamite.
    d.Rect(400, 300, 70, 60, 52);
    d.Rect(402, 302, 66, 56, 56);
    for (int32_t x = 408; x < 464; x += 12) d.Rect(x, 290, 8, 18, 70);
    // The groove of the fuse, from its start to the crate.
    d.Rect(174, 345, 230, 10, 98);
    d.Rect(0, 0, 480, 2, 1);
    d.Rect(0, 398, 480, 2, 1);
    d.Rect(0, 0, 2, 400, 1);
    d.Rect(478, 0, 2, 400, 1);
    return d;
}

// The fuse: a twisted cord.
Dibujo Mecha()
{
    Dibujo d(224, 6, 50);
    for (int32_t x = 0; x < 224; ++x)
        for (int32_t y = 0; y < 6; ++y) d.Pon(x, y, uint8_t(((x + y) / 3) % 2 ? 58 : 50));
    return d;
}

// Frame k (1..9) of the spark: a star whose rays grow and shrink.
Dibujo Chispa(int32_t k)
{
    Dibujo d(17, 17, 0);
    const int32_t largo = 3 + (k * 5) % 5;
    for (int32_t i = -largo; i <= largo; ++i) {
        d.Pon(8 + i, 8, 66);
        d.Pon(8, 8 + i, 66);
        if (std::abs(i) <= largo - 2) {
            d.Pon(8 + i, 8 + i, 72);
            d.Pon(8 + i, 8 - i, 72);
        }
    }
    d.Circulo(8, 8, 2, 64);
    return d;
}

// The mission's own screen: the demo map's field with the river and the bridge.
Dibujo FondoMision()
{
    Dibujo d(640, 480, 84);
    for (int32_t y = 0; y < 480; y += 8) d.Rect((y * 53) % 640, y, 30, 3, 88);
    d.Rect(0, 220, 640, 50, 30);
    d.Rect(0, 232, 640, 4, 40);
    d.Rect(280, 210, 80, 70, 54);
    for (int32_t x = 284; x < 360; x += 8) d.Rect(x, 210, 2, 70, 50);
    return d;
}

// Sign n (1..4): a round, square, diamond or triangular sign on a post.
Dibujo Senal(int32_t n)
{
    Dibujo d(64, 96, 0);
    d.Rect(30, 48, 4, 48, 52);
    const uint8_t color = uint8_t(64 + n * 3);
    for (int32_t y = 0; y < 56; ++y)
        for (int32_t x = 0; x < 64; ++x) {
            const int32_t dx = x - 32, dy = y - 28;
            bool dentro = false;
            if (n == 1) dentro = dx * dx + dy * dy <= 26 * 26;
            if (n == 2) dentro = std::abs(dx) <= 22 && std::abs(dy) <= 22;
            if (n == 3) dentro = std::abs(dx) + std::abs(dy) <= 27;
            if (n == 4) dentro = y >= 4 && y <= 50 && std::abs(dx) <= (y - 4) / 2 + 1;
            if (dentro) d.Pon(x, y, color);
        }
    return d;
}

bool Comprueba(const char* texto, int32_t entradas, const char* nombre)
{
    FicheroDatosTexto leido;
    ListaMisiones lista;
    if (leido.LeeTexto(texto, nullptr) != 0 || lista.LeeRaiz(leido.GetRaiz(), nombre) != 0 ||
        lista.GetNumMisiones() != entradas) {
        std::fprintf(stderr, "DemoMisiones: %s does not read back\n", nombre);
        return false;
    }
    return true;
}

int EscribeMisiones(const fs::path& carpeta)
{
    if (!Comprueba(kMisiones, 3, "MISIONES.DAT") || !Comprueba(kExtra, 1, "EXTRA.DAT") ||
        !Comprueba(kBriefing, 1, "BRIEFING.DAT"))
        return 1;
    const fs::path misiones = carpeta / "DATA" / "MISIONES";
    std::string error;
    const bool listas = demo::GuardaBytes(misiones / "MISIONES.DAT", std::string(kMisiones), &error) &&
                        demo::GuardaBytes(misiones / "EXTRA.DAT", std::string(kExtra), &error) &&
                        demo::GuardaBytes(misiones / "BRIEFING.DAT", std::string(kBriefing), &error) &&
                        demo::GuardaBytes(misiones / "DEMO" / "CARGA.DAT", std::string(kCargaDemo), &error);
    if (!listas) {
        std::fprintf(stderr, "DemoMisiones: %s\n", error.c_str());
        return 1;
    }

    std::vector<demo::ImagenGRL> estandar = {Escena().Imagen("DIBUJO"), Mecha().Imagen("BARRA"),
                                             Titulo("CARGANDO").Imagen("LOAD"), Titulo("GRABANDO").Imagen("SAVE")};
    for (int32_t k = 1; k <= 9; ++k) {
        char nombre[16];
        std::snprintf(nombre, sizeof nombre, "Chispa%02d", k);
        estandar.push_back(Chispa(k).Imagen(nombre));
    }
    Dibujo fondoBarra(640, 16, 97);
    fondoBarra.Rect(0, 0, 640, 1, 104);
    Dibujo relleno(640, 4, 0);
    for (int32_t x = 0; x < 640; ++x) relleno.Rect(x, 0, 1, 4, uint8_t(64 + x * 15 / 639));
    estandar.push_back(fondoBarra.Imagen("FondoBarra"));
    estandar.push_back(relleno.Imagen("RellenoBarra"));

    std::vector<demo::ImagenGRL> propias = {FondoMision().Imagen("FONDO")};
    for (int32_t n = 1; n <= 4; ++n) propias.push_back(Senal(n).Imagen(("SENAL" + std::to_string(n)).c_str()));

    if (!demo::EscribeGRL(carpeta / "DATA" / "INTERFAZ" / "SAVELOAD.GRL", estandar, {Paleta("SAVELOAD")}, &error) ||
        !demo::EscribeGRL(misiones / "DEMO" / "CARGA.GRL", propias, {Paleta("CARGA")}, &error)) {
        std::fprintf(stderr, "DemoMisiones: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

const demo::RegistroEscritorDemo kRegistroMisiones("MISIONES.DAT and the load screens", 130, &EscribeMisiones);

// "DEMO_BRIEFING.MIS": the demo mission's file with the opening briefing as the first key of its
// briefing record.
int EscribeMisionBriefing(const fs::path& carpeta)
{
    const fs::path mision = carpeta / "DATA" / "MISIONES" / "DEMO";
    std::ifstream f(mision / "DEMO.MIS", std::ios::binary);
    std::stringstream leido;
    leido << f.rdbuf();
    const std::string demo = leido.str();
    const std::string clave = ".BRIEFING [";
    const size_t donde = demo.find(clave);
    if (donde == std::string::npos) {
        std::fprintf(stderr, "DemoMisiones: DEMO.MIS has no briefing record\n");
        return 1;
    }
    const std::string texto =
        demo.substr(0, donde + clave.size()) + "\n    .INICIAL " + kInicial + demo.substr(donde + clave.size());
    FicheroDatosTexto fichero;
    const NodoDatos* raiz = fichero.LeeTexto(texto.c_str(), nullptr) == 0 ? fichero.GetRaiz() : nullptr;
    RegistroBriefing registro;
    if (raiz) registro.Lee(raiz->GetHijo("BRIEFING"));
    if (!raiz || !raiz->GetHijo("MUNDO") || !registro.GetInicial() || std::string(registro.GetInicial()) != kInicial) {
        std::fprintf(stderr, "DemoMisiones: DEMO_BRIEFING.MIS does not read back\n");
        return 1;
    }
    std::string error;
    if (!demo::GuardaBytes(mision / "DEMO_BRIEFING.MIS", texto, &error)) {
        std::fprintf(stderr, "DemoMisiones: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

// After every writer of "DEMO.MIS", before the packs.
const demo::RegistroEscritorDemo kRegistroMisionBriefing("DEMO_BRIEFING.MIS", 1250, &EscribeMisionBriefing);

}  // namespace
