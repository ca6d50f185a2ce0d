// The underwater scenarios of the demo map, each a floor geometry "DATA\MISIONES\DEMO\<name>.SEC"
// and a background model "<name>.M3D":
// - "FONDO_ESTANQUE" under the pond (x 2390 to 2510, y 1200 to 1400, zone ESTANQUE);
// - "FONDO_RIO" under the deep river between the ford and the footbridge (x 700 to 850, 70 either
//   side of the river's middle line, zone RIO).
// Both lie under water whose surface is at -45; their floors lie 100 below it, in the same
// coordinates as the exterior, so that a diver goes down and comes up where he stands. A model
// is the floor (silt) and the four sides (rock) seen from inside, up to the surface. The files
// are read back with the game's own readers before they are kept.
#include "EscritorDemo.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "EngineGrafico/Escena/GEFondo3D.h"
#include "Juego/Geometria/CargadorSectores.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "data/FlujoFicheroMemoria.h"
#include "formatos/EscritorBytes.h"
#include "formatos/EscritorM3D.h"
#include "formatos/EscritorSectores.h"
#include "formatos/GeometriaDemo.h"

namespace {

namespace fs = std::filesystem;
using Punto = std::array<float, 3>;

constexpr float kSuperficie = -45, kFondo = -145;

// An underwater scenario: its name, the exterior's zone over it and the four corners of its floor,
// counter-clockwise seen from above.
struct FondoAcuatico {
    const char* nombre;
    const char* zona;
    std::array<std::array<float, 2>, 4> esquinas;
};

std::vector<FondoAcuatico> Fondos()
{
    const float rioA = demo::CentroRioDemo(700.0f), rioB = demo::CentroRioDemo(850.0f);
    return {
        {"FONDO_ESTANQUE", "ESTANQUE", {{{2390, 1200}, {2510, 1200}, {2510, 1400}, {2390, 1400}}}},
        {"FONDO_RIO", "RIO", {{{700, rioA - 70}, {850, rioB - 70}, {850, rioB + 70}, {700, rioA + 70}}}},
    };
}

demo::SectorDescrito SectorFondo(const FondoAcuatico& f)
{
    demo::MallaSector malla;
    demo::PoligonoSector& fondo = malla.Anade({f.esquinas.begin(), f.esquinas.end()});
    demo::PonPlano(fondo, kFondo);
    fondo.flags |= POLIGONO_TRANSITABLE;
    fondo.terreno = TERRENO_SUBMARINO;
    fondo.grafico = TERRENOGRAFICO_ARENA;
    fondo.zonas[0] = 1;  // the scenario's one zone
    return malla.Termina(f.nombre, {f.zona});
}

demo::MaterialM3D Material(const uint8_t color[3], uint32_t semilla)
{
    demo::MaterialM3D m;
    m.ancho = m.alto = 32;
    for (int32_t i = 0; i < 256; ++i)
        for (int k = 0; k < 3; ++k) m.paleta.push_back(uint8_t(color[k] * (64 + i % 64) / 128));
    for (uint32_t y = 0; y < 32; ++y)
        for (uint32_t x = 0; x < 32; ++x) m.texels.push_back(uint8_t(20 + (x * 7 + y * 13 + semilla) % 23));
    return m;
}

demo::ModeloM3D ModeloFondo(const FondoAcuatico& f)
{
    demo::ModeloM3D modelo;
    const auto quad = [&](const Punto& a, const Punto& b, const Punto& c, const Punto& d, uint32_t material) {
        demo::CaraM3D cara;
        cara.material = material;
        const std::array<float, 2> uv[4] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
        for (const Punto* p : {&a, &b, &c, &d}) {
            modelo.vertices.push_back(*p);
            cara.vertices.push_back(uint32_t(modelo.vertices.size() - 1));
        }
        cara.uv.assign(std::begin(uv), std::end(uv));
        modelo.caras.push_back(cara);
    };
    const auto en = [&](int32_t i, float z) { return Punto{f.esquinas[size_t(i)][0], f.esquinas[size_t(i)][1], z}; };
    float cx = 0, cy = 0;
    for (const auto& e : f.esquinas) {
        cx += e[0] / 4;
        cy += e[1] / 4;
    }
    quad(en(0, kFondo), en(1, kFondo), en(2, kFondo), en(3, kFondo), 0);
    modelo.nodos.push_back({"FONDO", {cx, cy, kFondo}, 0, 1});
    // The sides face inward: counter-clockwise seen from inside.
    for (int32_t i = 0; i < 4; ++i) {
        const int32_t j = (i + 1) % 4;
        quad(en(i, kFondo), en(j, kFondo), en(j, kSuperficie), en(i, kSuperficie), 1);
    }
    modelo.nodos.push_back({"ORILLAS", {cx, cy, (kFondo + kSuperficie) / 2}, 1, 5});
    const uint8_t limo[3] = {90, 110, 80}, roca[3] = {80, 90, 110};
    modelo.materiales = {Material(limo, 3), Material(roca, 11)};
    return modelo;
}

int EscribeFondo(const fs::path& carpeta, const FondoAcuatico& f)
{
    const std::string nombre = f.nombre;
    const std::vector<uint8_t> sector = demo::EscribeSector(SectorFondo(f));
    CargadorSectores cargador;
    if (cargador.Prepara(1) != 0 ||
        cargador.CargaSectorDeMemoria(sector.data(), sector.size(), (nombre + ".SEC").c_str(), 0) != 0) {
        std::fprintf(stderr, "%s.SEC does not load back: %s\n", f.nombre, cargador.GetError().c_str());
        return 1;
    }
    const std::vector<uint8_t> modelo = demo::EscribeM3D(ModeloFondo(f), true);
    FlujoFicheroMemoria flujo(modelo);
    GEFondo3D leido;
    if (leido.Lee(flujo, nullptr, 1.0f) != 0 || leido.GetNumNodos() != 2) {
        std::fprintf(stderr, "%s.M3D does not read back\n", f.nombre);
        return 1;
    }
    std::string error;
    if (!demo::GuardaBytes(carpeta / (nombre + ".SEC"), sector, &error) ||
        !demo::GuardaBytes(carpeta / (nombre + ".M3D"), modelo, &error)) {
        std::fprintf(stderr, "DemoEstanque: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

int EscribeFondos(const fs::path& instalacion)
{
    const fs::path carpeta = instalacion / "DATA" / "MISIONES" / "DEMO";
    for (const FondoAcuatico& f : Fondos())
        if (EscribeFondo(carpeta, f) != 0) return 1;
    return 0;
}

const demo::RegistroEscritorDemo
    kRegistroEstanque("FONDO_ESTANQUE.SEC, FONDO_ESTANQUE.M3D, FONDO_RIO.SEC, FONDO_RIO.M3D", 305, &EscribeFondos);

}  // namespace
