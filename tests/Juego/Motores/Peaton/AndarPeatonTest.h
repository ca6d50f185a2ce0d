// The bench of the walking tests: a scene of one large flat floor (and a slope beside it) read
// from a described sector, and soldiers of the test figure with pedestrian motors standing on it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Animadores/AnimadorPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/RejillaColision.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "base/AngulosBinarios.h"
#include "data/FicheroDatos.h"
#include "data/ParGlobal.h"

namespace prueba {

// The start-walking turns and the running brake.
inline const std::vector<std::string> kAnimacionesAndar = {"CORRER_FRENADA",
                                                           "COMIENZA_ANDAR_GIRO_90_IZQ",
                                                           "COMIENZA_ANDAR_GIRO_180_IZQ",
                                                           "COMIENZA_ANDAR_GIRO_90_DRH",
                                                           "COMIENZA_ANDAR_GIRO_180_DRH",
                                                           "DERRIBAR_PUERTA_T2"};

inline uint32_t GradosBinarios(double grados)
{
    return static_cast<uint32_t>(static_cast<int64_t>(grados * 4294967296.0 / 360.0));
}

class BancoAndar : public ConAnimador {
protected:
    void SetUp() override
    {
        ConAnimador::SetUp();
        demo::MallaSector malla;
        Caja(malla, -2000, -2000, 2000, 2000, 0);
        // A slope east of the floor, rising half a unit per unit eastward.
        demo::PoligonoSector& rampa = malla.Anade({{2000, -2000}, {3000, -2000}, {3000, 2000}, {2000, 2000}});
        demo::PonPlanoPorPuntos(rampa, {2000, 0, 0}, {3000, 0, 500}, {2000, 100, 0});
        rampa.flags |= POLIGONO_TRANSITABLE;
        lista = CargaEscena(malla.Termina("ANDAR", {"Z"}));
        ASSERT_TRUE(lista);
        escena = lista->GetGeometria(0);
        suelo = escena->GetPoligonoPorIndice(0);
        pendiente = escena->GetPoligonoPorIndice(1);
        ASSERT_FALSE(pendiente->IsPlano());
        parametros.esquivarPeatones = false;
        g_ParGlobal = &parametros;
    }
    void TearDown() override
    {
        g_ParGlobal = nullptr;
        motores.clear();
        for (auto& b : bichos) {
            b->SetMotor(nullptr);
            b->SetAnimador(nullptr);
        }
        suelo->ocupantes.Libera();
        pendiente->ocupantes.Libera();
        pendiente->flags &= ~POLIGONO_HAY_BICHOS_ESQUIVAR;
        ConAnimador::TearDown();
    }

    // A soldier standing on the floor, its animation set holding the animations named, with a
    // pedestrian motor configured with these keys at rest upright.
    Bicho& Soldado(Vector3D posicion, uint32_t rumbo, const std::vector<std::string>& animaciones = {},
                   const std::string& claves = "")
    {
        std::string bloques = "[ .SEC QUIETO ]";
        for (const std::string& a : animaciones) bloques += " [ .SEC " + a + " .USAR QUIETO ]";
        const std::string fichero = "A" + std::to_string(bichos.size()) + ".ANI";
        Figura(bloques, fichero.c_str());
        auto* animador = new Animador;
        EXPECT_EQ(animador->ConfiguraPorNombre(0, fichero.c_str(), 10, 40, false), 0);
        bichos.push_back(std::make_unique<Bicho>());
        Bicho& b = *bichos.back();
        b.SetNombre(("S" + std::to_string(bichos.size())).c_str());
        b.SetCargado(1);
        auto* v = new VolumenColision;
        v->SetCilindro(50.0f, 12.0f);
        b.SetVolumenColision(v);
        b.SetAnimador(animador);
        b.PonPosicion(posicion);
        b.SetPoligono(posicion.x >= 2000 ? pendiente : suelo);
        b.SetAngulo(rumbo);
        b.SetEscenario(0);
        b.SetEstadoFisico(FST_ANDANDO);
        ficheros.push_back(std::make_unique<FicheroDatosTexto>());
        EXPECT_EQ(ficheros.back()->LeeTexto(("[ " + claves + " ]").c_str(), nullptr), 0);
        motores.push_back(std::make_unique<MotorPeaton>());
        MotorPeaton& m = *motores.back();
        EXPECT_EQ(m.Configura(ficheros.back()->GetRaiz(), &b), 0);
        b.SetMotor(&m);
        m.Recoloca();
        m.IniciaCambioPostura(FST_ANDANDO);
        EXPECT_EQ(m.GetActividad(), ACT_LIBRE);
        return b;
    }
    static MotorPeaton& MotorDe(Bicho& b) { return *static_cast<MotorPeaton*>(b.GetMotor()); }

    static PosMundo Punto(float x, float y, float z = 0.0f) { return PosMundo{x, y, z, nullptr}; }

    // Ticks until the motor leaves every state of the list or `maximo` ticks pass; the ticks run.
    static int32_t TicksMientras(MotorPeaton& m, std::initializer_list<int32_t> estados, int32_t maximo)
    {
        int32_t n = 0;
        auto dentro = [&] {
            for (int32_t e : estados)
                if (m.GetEstadoPeaton() == e) return true;
            return false;
        };
        while (dentro() && n < maximo) {
            m.InicioTick();
            ++n;
        }
        return n;
    }

    static float Distancia(const Vector3D& a, const Vector3D& b) { return std::hypot(a.x - b.x, a.y - b.y); }

    ParGlobal parametros;
    std::unique_ptr<ListaGeometriasEscenario> lista;
    GeometriaEscenario* escena = nullptr;
    PoligonoMapa* suelo = nullptr;
    PoligonoMapa* pendiente = nullptr;
    std::vector<std::unique_ptr<Bicho>> bichos;
    std::vector<std::unique_ptr<FicheroDatosTexto>> ficheros;
    std::vector<std::unique_ptr<MotorPeaton>> motores;
};

}  // namespace prueba
