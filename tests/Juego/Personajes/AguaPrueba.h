// The demo world's commando with the water actions of his data (swimming, diving, passages) and a
// motor of the test's own in place of his pedestrian motor: it records the water and posture
// requests the actions make and answers the water searches as the test sets them. The movement
// manager stays his own; a test ends its walk by hand (arrived or failed) to step the actions.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ServiciosMuerte.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/PasosMovimiento.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "comun/EscenaDemo.h"

namespace prueba {

class MotorAgua : public Motor {
public:
    int32_t GetEstadoMovimiento() override { return estadoMotor; }
    PoligonoMapa* PuedeSumergirse(const Vector3D* p, int32_t e) override
    {
        Anota("PuedeSumergirse", e, p);
        return agua;
    }
    PoligonoMapa* PuedeEmerger(const Vector3D* p, int32_t e) override
    {
        Anota("PuedeEmerger", e, p);
        return nado;
    }
    void Sumerge(const Vector3D* p, int32_t e, int32_t) override { Anota("Sumerge", e, p); }
    bool EmergeDirecto(const Vector3D* p, int32_t e) override
    {
        Anota("EmergeDirecto", e, p);
        return true;
    }
    void EmergeEnSitio() override { llamadas.push_back("EmergeEnSitio"); }
    bool IrAPosicionEscenario(PoligonoMapa* poligono, const Vector3D* p, uint32_t, bool, int32_t tipo) override
    {
        Anota("IrAPosicionEscenario", tipo, p);
        colocadoEn = poligono;
        return true;
    }
    bool UsaAutoTransfer() override
    {
        llamadas.push_back("UsaAutoTransfer");
        return true;
    }
    bool PonPosturaNormal() override
    {
        llamadas.push_back("Levantate");
        return false;
    }
    bool PonPostura11() override
    {
        llamadas.push_back("Agachate");
        return false;
    }
    void PonPosturaConParametro(int32_t carga) override { Anota("LlevaCuerpo", carga, nullptr); }
    void MueveEnDireccion(uint32_t rumbo, float, bool) override { Anota("Pad", int32_t(rumbo), nullptr); }
    bool PuedeEstarNormal() override { return puedeNormal; }
    bool PuedeEstarEnPostura11() override { return puedeAgachado; }
    void Para() override { llamadas.push_back("Para"); }
    void ControlAdelante() override { llamadas.push_back("Adelante"); }
    void ControlAtras() override { llamadas.push_back("Atras"); }
    void ControlGiraIzquierda() override { llamadas.push_back("GiraIzquierda"); }
    void ControlGiraDerecha() override { llamadas.push_back("GiraDerecha"); }

    // The name of each request with its scene (or posture) and point.
    void Anota(const char* nombre, int32_t valor, const Vector3D* p)
    {
        llamadas.push_back(std::string(nombre) + " " + std::to_string(valor));
        if (p != nullptr) ultimoPunto = *p;
    }
    bool Hizo(const std::string& llamada) const
    {
        for (const std::string& l : llamadas)
            if (l == llamada) return true;
        return false;
    }

    std::vector<std::string> llamadas;
    Vector3D ultimoPunto;
    PoligonoMapa* colocadoEn = nullptr;
    PoligonoMapa* agua = nullptr;  // what PuedeSumergirse finds
    PoligonoMapa* nado = nullptr;  // what PuedeEmerger finds
    int32_t estadoMotor = MOV_EN_CURSO;
    bool puedeNormal = true;
    bool puedeAgachado = true;
};

// The voice replies the interface is asked for.
class VocesOidas : public ServiciosMuerte {
public:
    void LanzaRespuestaVoz(Bicho*, int32_t voz) override { voces.push_back(voz); }
    std::vector<int32_t> voces;
};

class AguaDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        Mundo& m = escena.GetMundo();
        comando = m.BuscaBicho("Comando");
        ASSERT_NE(comando, nullptr);
        compor = dynamic_cast<ComporUsuario*>(comando->GetCompor());
        ASSERT_NE(compor, nullptr);
        ASSERT_NE(compor->GetGestorMovimiento(), nullptr);
        propio = comando->GetMotor();
        motor.SetBicho(comando);
        comando->SetMotor(&motor);
        vocesAntes = &GetServiciosMuerte();
        PonServiciosMuerte(&voces);
        exterior = comando->GetEscenario();
        fondo = -1;
        for (int32_t i = 0; i < m.GetNumEscenarios(); ++i)
            if (std::string(m.GetNombreEscenario(i)) == "FONDO_ESTANQUE") fondo = i;
        ASSERT_GE(fondo, 0);
        estanque = Suelo(exterior, 2450.0f, 1300.0f);
        ASSERT_NE(estanque, nullptr);
        fondoEstanque = Suelo(fondo, 2450.0f, 1300.0f);
        ASSERT_NE(fondoEstanque, nullptr);
    }
    void TearDown() override
    {
        PonServiciosMuerte(vocesAntes);
        if (comando != nullptr) comando->SetMotor(propio);
    }
    PoligonoMapa* Suelo(int32_t e, float x, float y)
    {
        GeometriaEscenario* g = escena.GetMundo().Gestores().GetGeometrias()->GetGeometria(e);
        return g != nullptr ? g->GetPoligonoEnPunto(x, y) : nullptr;
    }
    // The commando put at a point of a scene, in a physical state.
    void Pon(int32_t e, float x, float y, int32_t fisico)
    {
        PoligonoMapa* p = Suelo(e, x, y);
        ASSERT_NE(p, nullptr);
        comando->SetEscenario(e);
        comando->SetPosicion({x, y, p->GetAlturaEn(x, y)}, p, comando->GetAngulo());
        comando->SetEstadoFisico(fisico);
    }
    Orden OrdenPunto(int32_t tipo, int32_t e, float x, float y, int32_t correr = 0)
    {
        Orden orden;
        orden.SetTipo(tipo);
        orden.correr = correr;
        PoligonoMapa* p = Suelo(e, x, y);
        orden.Get<ParametrosPunto>()->pos = {x, y, p != nullptr ? p->GetAlturaEn(x, y) : 0.0f, p};
        return orden;
    }
    Orden OrdenBicho(int32_t tipo, Bicho* b)
    {
        Orden orden;
        orden.SetTipo(tipo);
        orden.Get<ParametrosBicho>()->bicho = b;
        return orden;
    }
    Orden OrdenDe(int32_t tipo)
    {
        Orden orden;
        orden.SetTipo(tipo);
        return orden;
    }
    // The order as the dispatcher hands it to the behaviour.
    void Ordena(Orden orden) { compor->DespachaOrden(&orden); }
    // The walk in progress ends: arrived, or failed.
    void TerminaMarcha(bool conseguida)
    {
        PasosMovimiento::Estado(*compor->GetGestorMovimiento()) = conseguida ? GM_BIT_CONSEGUIDO : GM_BIT_FALLIDO;
    }
    // A passage on the commando's scene, usable unless the test says otherwise, leading to a point
    // of a scene with an entry mode.
    void PreparaPaso(int32_t modo, int32_t escenaSalida, float x, float y)
    {
        datosPaso.inutilizada = 0;
        datosPaso.bloqueada = 0;
        datosPaso.modoAlEntrar = modo;
        datosPaso.escenarioSalida = escenaSalida;
        datosPaso.poligonoSalida = Suelo(escenaSalida, x, y);
        datosPaso.posicionSalida = {x, y, 0.0f};
        datosPaso.anguloSalida = 0x40000000u;
        paso.SetTipoCompor(TIPO_COMPOR_PUERTA, &datosPaso);
        const Vector3D& c = comando->GetPosicion();
        paso.SetEscenario(comando->GetEscenario());
        paso.SetPosicion({c.x + 30.0f, c.y, c.z}, comando->GetPoligono(), 0);
    }

    escena_demo::EscenaDemo escena;
    Bicho* comando = nullptr;
    ComporUsuario* compor = nullptr;
    Motor* propio = nullptr;
    MotorAgua motor;
    VocesOidas voces;
    ServiciosMuerte* vocesAntes = nullptr;
    int32_t exterior = 0;
    int32_t fondo = -1;
    PoligonoMapa* estanque = nullptr;
    PoligonoMapa* fondoEstanque = nullptr;
    Bicho paso;
    DatosPuerta datosPaso;
};

}  // namespace prueba
