// The underwater scenario under the demo pond, "FONDO_ESTANQUE": its floor geometry
// "DATA\MISIONES\DEMO\FONDO_ESTANQUE.SEC" and its background model "FONDO_ESTANQUE.M3D". The
// pond (x 2390 to 2510, y 1200 to 1400, surface at -45, zone ESTANQUE of the exterior) is the
// exterior's dive zone; its floor lies 100 below the surface, in the same coordinates as the
// exterior, so that a diver goes down and comes up where he stands. The model is the floor (silt)
// and the four sides (rock) seen from inside, up to the surface. Both files are read back with the
// game's own readers before they are kept.
#include "EscritorDemo.h"

#include <array>
#include <cstdio>
#include <string>

#include "EngineGrafico/Escena/GEFondo3D.h"
#include "Juego/Geometria/CargadorSectores.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "data/FlujoFicheroMemoria.h"
#include "formatos/EscritorBytes.h"
#include "formatos/EscritorM3D.h"
#include "formatos/EscritorSectores.h"

namespace {

namespace fs = std::filesystem;
using Punto = std::array<float, 3>;

constexpr float kX0 = 2390, kX1 = 2510, kY0 = 1200, kY1 = 1400;
constexpr float kSuperficie = -45, kFondo = -145;

demo::SectorDescrito SectorFondo()
{
    demo::MallaSector malla;
    demo::PoligonoSector& fondo = malla.Anade({{kX0, kY0}, {kX1, kY0}, {kX1, kY1}, {kX0, kY1}});
    demo::PonPlano(fondo, kFondo);
    fondo.flags |= POLIGONO_TRANSITABLE;
    fondo.terreno = TERRENO_SUBMARINO;
    fondo.grafico = TERRENOGRAFICO_ARENA;
    fondo.zonas[0] = 1;  // ESTANQUE
    return malla.Termina("FONDO_ESTANQUE", {"ESTANQUE"});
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

demo::ModeloM3D ModeloFondo()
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
    quad({kX0, kY0, kFondo}, {kX1, kY0, kFondo}, {kX1, kY1, kFondo}, {kX0, kY1, kFondo}, 0);
    modelo.nodos.push_back({"FONDO", {(kX0 + kX1) / 2, (kY0 + kY1) / 2, kFondo}, 0, 1});
    // The sides face inward: counter-clockwise seen from inside.
    quad({kX0, kY1, kFondo}, {kX0, kY0, kFondo}, {kX0, kY0, kSuperficie}, {kX0, kY1, kSuperficie}, 1);
    quad({kX0, kY0, kFondo}, {kX1, kY0, kFondo}, {kX1, kY0, kSuperficie}, {kX0, kY0, kSuperficie}, 1);
    quad({kX1, kY0, kFondo}, {kX1, kY1, kFondo}, {kX1, kY1, kSuperficie}, {kX1, kY0, kSuperficie}, 1);
    quad({kX1, kY1, kFondo}, {kX0, kY1, kFondo}, {kX0, kY1, kSuperficie}, {kX1, kY1, kSuperficie}, 1);
    modelo.nodos.push_back({"ORILLAS", {(kX0 + kX1) / 2, (kY0 + kY1) / 2, (kFondo + kSuperficie) / 2}, 1, 5});
    const uint8_t limo[3] = {90, 110, 80}, roca[3] = {80, 90, 110};
    modelo.materiales = {Material(limo, 3), Material(roca, 11)};
    return modelo;
}

int EscribeEstanque(const fs::path& instalacion)
{
    const fs::path carpeta = instalacion / "DATA" / "MISIONES" / "DEMO";
    const std::vector<uint8_t> sector = demo::EscribeSector(SectorFondo());
    CargadorSectores cargador;
    if (cargador.Prepara(1) != 0 ||
        cargador.CargaSectorDeMemoria(sector.data(), sector.size(), "FONDO_ESTANQUE.SEC", 0) != 0) {
        std::fprintf(stderr, "FONDO_ESTANQUE.SEC does not load back: %s\n", cargador.GetError().c_str());
        return 1;
    }
    const std::vector<uint8_t> modelo = demo::EscribeM3D(ModeloFondo(), true);
    FlujoFicheroMemoria flujo(modelo);
    GEFondo3D leido;
    if (leido.Lee(flujo, nullptr, 1.0f) != 0 || leido.GetNumNodos() != 2) {
        std::fprintf(stderr, "FONDO_ESTANQUE.M3D does not read back\n");
        return 1;
    }
    std::string error;
    if (!demo::GuardaBytes(carpeta / "FONDO_ESTANQUE.SEC", sector, &error) ||
        !demo::GuardaBytes(carpeta / "FONDO_ESTANQUE.M3D", modelo, &error)) {
        std::fprintf(stderr, "DemoEstanque: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

const demo::RegistroEscritorDemo kRegistroEstanque("FONDO_ESTANQUE.SEC, FONDO_ESTANQUE.M3D", 305, &EscribeEstanque);

}  // namespace
