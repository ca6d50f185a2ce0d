#pragma once
// Fixtures of the vision's tests: a bare world published as the running one (its stamp counter),
// one scene with a presence grid over (-1000, -1000) to (1000, 1000) and a floor polygon of it, a
// second scene's polygon, and a sight-line world whose geometry always lets a line through and
// whose occluders and special volumes the test lists.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/RejillasColisionEscena.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/RejillaColision.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Percepcion/LineasVista.h"

namespace prueba_vista {

// The geometry lets every line through; occluders and volumes as listed; scene indices by the
// polygon's geometry (unknown ones -1).
class EntornoPrueba : public EntornoLineasVista {
public:
    bool IsGeometriaLibre(PoligonoMapa* p, const Vector3D&, const Vector3D&) override
    {
        return p != nullptr && geometriaLibre;
    }
    bool AlgunOcluyente(bool (*prueba)(Bicho*, const void*), const void* datos) override
    {
        for (Bicho* b : ocluyentes)
            if (prueba(b, datos)) return true;
        return false;
    }
    int32_t GetNumVolumenesEspeciales() override { return int32_t(volumenes.size()); }
    bool GetVolumenEspecial(int32_t i, VolumenEspecialVista& salida) override
    {
        if (i < 0 || i >= int32_t(volumenes.size())) return false;
        salida = volumenes[size_t(i)];
        return true;
    }
    int32_t GetIndiceEscenario(const PoligonoMapa* p) override
    {
        auto it = p != nullptr ? escenas.find(p->geometria) : escenas.end();
        return it != escenas.end() ? it->second : -1;
    }

    bool geometriaLibre = true;
    std::vector<Bicho*> ocluyentes;
    std::vector<VolumenEspecialVista> volumenes;
    std::map<const GeometriaEscenario*, int32_t> escenas;
};

// Category bit every test character carries and every test vision looks for.
constexpr uint32_t CATEGORIA_PRUEBA = 0x2;

class EscenaVista : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstalacionJuego::PublicaMundo(&mundo);
        PonEntornoLineasVista(&entorno);
        PonPropio(escena.rejillaColision2, CreaRejillaColision(-1000.0f, -1000.0f, 1000.0f, 1000.0f),
                  &LiberaRejillaColision);
        ASSERT_NE(escena.rejillaColision2.get(), nullptr);
        suelo.geometria = &escena;
        otroSuelo.geometria = &otraEscena;
        entorno.escenas[&escena] = 0;
        entorno.escenas[&otraEscena] = 1;
    }
    void TearDown() override
    {
        bichos.clear();
        PonEntornoLineasVista(nullptr);
        InstalacionJuego::PublicaMundo(nullptr);
    }
    // A standing character of the test category at (x, y) on the scene's floor.
    Bicho* NuevoBicho(const char* nombre, float x, float y, uint32_t angulo = 0)
    {
        bichos.push_back(std::make_unique<Bicho>());
        Bicho* b = bichos.back().get();
        b->SetNombre(nombre);
        b->PonPosicion({x, y, 0.0f});
        b->SetAngulo(angulo);
        b->SetPoligono(&suelo);
        b->SetEstadoFisico(FST_ANDANDO);
        b->SetEstado(PALABRA_CRIATURA, CATEGORIA_PRUEBA);
        return b;
    }
    // The presence grid as the world fills it for a tick: these characters, where they stand.
    void Presentes(std::initializer_list<Bicho*> presentes)
    {
        escena.rejillaColision2->Vacia();
        for (Bicho* b : presentes) escena.rejillaColision2->AnadeBicho(b);
    }

    Mundo mundo;
    EntornoPrueba entorno;
    GeometriaEscenario escena, otraEscena;
    PoligonoMapa suelo, otroSuelo;
    std::vector<std::unique_ptr<Bicho>> bichos;
};

}  // namespace prueba_vista
