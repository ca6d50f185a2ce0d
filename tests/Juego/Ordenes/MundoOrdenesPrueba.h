#pragma once
// A small running world for the order tests: two scenes of three floor polygons each (read from
// sector files the demo's writer makes), bichos with a behaviour that keeps every order it is sent,
// a dummy, a cable, two facade descriptions and a backpack with an item. The world is `g_Mundo`
// while the fixture lives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Bichos/Objetos/Mochila.h"
#include "Juego/Geometria/CargadorSectores.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mundo/CablesJuego.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Ordenes/Orden.h"
#include "formatos/EscritorSectores.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "comun/JuegoInstalado.h"

namespace prueba_ordenes {

// A behaviour that keeps a copy of every order message, with the bicho it went to.
class ComporOrdenes : public Compor {
public:
    struct Recibida {
        Bicho* bicho;
        Orden orden;
    };
    ComporOrdenes(Bicho* dueno, std::vector<Recibida>& destino) : bicho(dueno), recibidas(destino) {}
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        if (codigo == 4 && parametro) recibidas.push_back({bicho, *static_cast<const Orden*>(parametro)});
    }

private:
    Bicho* bicho;
    std::vector<Recibida>& recibidas;
};

// The services of the world that trace: they keep the lines written.
class ServiciosTraza : public ServiciosMundo {
public:
    bool HayVisores() override { return false; }
    Bicho* GetBichoPuntoRaton() override { return nullptr; }
    void QuitaBichoPuntoRaton() override {}
    void ReiniciaCamaraBajoRaton() override {}
    bool IsGrabandoOReproduciendo() override { return grabando; }
    void EscribeTraza(const char* linea) override { lineas.push_back(linea); }
    bool grabando = false;
    std::vector<std::string> lineas;
};

inline std::vector<uint8_t> Escena(const char* nombre, float desplazamiento)
{
    demo::MallaSector malla;
    for (int i = 0; i < 3; ++i) {
        const float x0 = desplazamiento + 10.0f * float(i);
        demo::PoligonoSector& p = malla.Anade({{x0, 0}, {x0 + 10, 0}, {x0 + 10, 10}, {x0, 10}});
        p.flags |= POLIGONO_TRANSITABLE;
    }
    return demo::EscribeSector(malla.Termina(nombre, {}));
}

class MundoOrdenes : public ::testing::Test {
protected:
    void SetUp() override
    {
        mundo = std::make_unique<Mundo>();
        mundo->SetEntidades(&EntidadesMundo::Instancia());
        mundo->SetServicios(&servicios);
        InstalacionJuego::PublicaMundo(mundo.get());

        CargadorSectores cargador;
        const std::vector<uint8_t> a = Escena("NORTE", 0), b = Escena("SUR", 100);
        ASSERT_EQ(cargador.Prepara(2), 0);
        ASSERT_EQ(cargador.CargaSectorDeMemoria(a.data(), a.size(), "NORTE.SEC", 0), 0) << cargador.GetError();
        ASSERT_EQ(cargador.CargaSectorDeMemoria(b.data(), b.size(), "SUR.SEC", 1), 0) << cargador.GetError();
        PonPropio(mundo->Gestores().GetGeometrias(), cargador.TomaLista().release());

        for (const char* n : {"A", "Comando", "Boina", "Valla", "Mochilero", "Cuchillo",
                              "UnNombreDeTreintaYUnCaracteres1", "OtroNombreDeTreintaYUnCaracter2"}) {
            auto* b = new Bicho;
            b->SetNombre(n);
            compores.push_back(std::make_unique<ComporOrdenes>(b, recibidas));
            b->PonCompor(compores.back().get());
            ASSERT_TRUE(mundo->AnadeBicho(b));
        }
        mundo->AplicaOperacionesListas();

        // The world lists dummies without owning them.
        dummy = std::make_unique<Dummy>();
        dummy->dueno = GetBicho("Boina");
        mundo->Listas().GetDummies().EncolaAnade(dummy.get());

        auto* cable = new Cable;
        std::snprintf(cable->token, sizeof cable->token, "%s", "CableNorte");
        ASSERT_TRUE(mundo->ObjetosEscena().GetCables().AnadePropio(cable));
        for (int32_t id : {40, 41}) {
            auto* d = new DescripcionFachada;
            d->id = id;
            ASSERT_TRUE(mundo->ObjetosEscena().GetDescripcionesFachada().AnadePropio(d));
        }

        // "Cuchillo" in the backpack of "Mochilero".
        Bicho* portador = GetBicho("Mochilero");
        portador->SetMochila(new Mochila);
        ASSERT_EQ(portador->GetMochila()->Inicializa(portador, 6, 4, 0), 0);
        GetBicho("Cuchillo")->PonPortador(portador);
        ASSERT_EQ(portador->GetMochila()->PonEnCelda(GetBicho("Cuchillo"), 2, 1, 0), 0);
    }
    void TearDown() override
    {
        if (Bicho* portador = GetBicho("Mochilero")) {
            portador->SetMochila(nullptr);
        }
        for (Bicho* b : Bichos()) b->SueltaCompor();
        mundo.reset();
        InstalacionJuego::PublicaMundo(nullptr);
    }

    std::vector<Bicho*> Bichos()
    {
        std::vector<Bicho*> todos;
        if (!mundo) return todos;
        CIteradorLista<Bicho*> it;
        for (it.Inicia(&mundo->Listas().GetBichos().GetElementos(), true); !it.IsFinal(); it.Avanza())
            todos.push_back(it.Actual());
        it.Termina();
        return todos;
    }
    Bicho* GetBicho(const char* nombre) { return mundo->BuscaBicho(nombre); }
    PoligonoMapa* GetPoligono(int32_t escena, int32_t i)
    {
        return mundo->GetGeometriaEscenario(escena)->GetPoligonoPorIndice(i);
    }
    PosMundo Pos(float x, int32_t escena, int32_t poligono)
    {
        return {x, x + 0.25f, -x, poligono < 0 ? nullptr : GetPoligono(escena, poligono)};
    }
    Dummy* GetDummy() { return mundo->BuscaDummyPorNombre("Boina"); }
    Cable* GetCable() { return mundo->BuscaCable("CableNorte"); }
    DescripcionFachada* GetFachada(int32_t id) { return mundo->BuscaDescripcionFachada(id); }
    CeldaMochila* GetCelda() { return GetBicho("Mochilero")->GetMochila()->BuscaCelda(GetBicho("Cuchillo")); }

    // The game's parts as the program installs them (the world's objects among them).
    prueba::JuegoInstalado juego;
    std::unique_ptr<Dummy> dummy;
    std::unique_ptr<Mundo> mundo;
    ServiciosTraza servicios;
    std::vector<ComporOrdenes::Recibida> recibidas;
    std::vector<std::unique_ptr<ComporOrdenes>> compores;
};

}  // namespace prueba_ordenes
