// A soldier standing in a room 200 by 100 (walls at x = 0 and x = 200) on ground, facing +x,
// with an animator that holds the animations it is given, and a pedestrian motor at rest on foot.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Juego/Animadores/AnimadorPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "data/FicheroDatos.h"

namespace prueba {

class PeatonEnSala : public ConAnimador {
protected:
    void SetUp() override
    {
        ConAnimador::SetUp();
        demo::MallaSector malla;
        Caja(malla, 0, 0, 200, 100, 0);
        lista = CargaEscena(malla.Termina("SALA", {}));
        ASSERT_TRUE(lista);
        sala = &Poligono(*lista->GetGeometria(0), 0);
    }
    void TearDown() override
    {
        yo.SetAnimador(nullptr);
        ConAnimador::TearDown();
    }
    // The soldier at (x, 50) with these animations besides its idle, and its motor configured
    // with these keys.
    void Prepara(const std::vector<std::string>& animaciones, float x = 100.0f, const std::string& claves = "")
    {
        std::string bloques = "[ .SEC QUIETO ]";
        for (const std::string& a : animaciones) bloques += " [ .SEC " + a + " .USAR QUIETO ]";
        // A new file each time: a set once read is kept by its name.
        const std::string nombre = "F" + std::to_string(++figuras) + ".ANI";
        Figura(bloques, nombre.c_str());
        auto* animador = new AnimadorAvanza;
        ASSERT_EQ(animador->ConfiguraPorNombre(0, nombre.c_str(), 10, 40, false), 0);
        yo.SetAnimador(animador);
        auto* v = new VolumenColision;
        v->SetCilindro(44.0f, 12.0f);
        yo.SetVolumenColision(v);
        yo.SetNombre("Soldado");
        yo.SetPoligono(sala);
        yo.PonPosicion({x, 50.0f, 0.0f});
        yo.SetAngulo(0);
        yo.SetEstadoFisico(FST_ANDANDO);
        yo.SetCargado(1);
        sala->flags &= ~0x200u;
        ASSERT_EQ(fichero.LeeTexto(("[ " + claves + " ]").c_str(), nullptr), 0);
        ASSERT_EQ(motor.Configura(fichero.GetRaiz(), &yo), 0);
        motor.Recoloca();
        EXPECT_FALSE(motor.IniciaCambioPostura(FST_ANDANDO));
        ASSERT_EQ(motor.GetActividad(), ACT_LIBRE);
        ASSERT_EQ(motor.GetModoSuelo(), SUELO_TIERRA);
    }
    // Moving at `rapidez` units a tick along the heading, running or not.
    void Lanza(float rapidez, bool corre)
    {
        motor.SetVectorVelocidad({rapidez, 0.0f});
        motor.SetCorriendo(corre);
        motor.SetAnguloDestino(0);
    }

    std::unique_ptr<ListaGeometriasEscenario> lista;
    PoligonoMapa* sala = nullptr;
    int32_t figuras = 0;
    FicheroDatosTexto fichero;
    Bicho yo;
    MotorPeaton motor;
};

}  // namespace prueba
