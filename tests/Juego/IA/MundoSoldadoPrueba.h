// A small running world for a soldier's items: one scene "EXTERIOR" with a floor, a token
// generator, the running mission's macro set with the weapon and uniform macros the soldier's
// tables name, and a soldier of the enemy side standing in it with carried items and a backpack.
// The weapon items are stood in for by one behaviour (in the pistol's registry row) that
// publishes the kind and the words its node gives; the uniforms use the real suit.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../Bichos/Objetos/ObjetoPrueba.h"
#include "../Mundo/SonidoFisicoCallado.h"
#include "../Mundo/EscenasNombradas.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Bichos/Objetos/Mochila.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/Mapa/GeneradorTokens.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "comun/TablaAccionesCursorPrueba.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Registros/FilaSustituta.h"
#include "Juego/Registros/Registros.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"
#include "data/Macro.h"
#include "data/NodoDatos.h"
#include "data/ParGlobal.h"
#include "data/TablaMacros.h"

namespace prueba_ia {

// Publishes the kind "TIPO" with the words "W0" and "W1".
class ComporObjetoSoldado : public Compor {
public:
    int32_t Inicializa(const NodoDatos* nodo) override
    {
        if (int32_t e = Compor::Inicializa(nodo)) return e;
        tipo = nodo->GetInt("TIPO", 0);
        datos[0] = nodo->GetInt("W0", 0);
        datos[1] = nodo->GetInt("W1", 0);
        return 0;
    }
    int32_t SetDueno(Bicho* b) override
    {
        if (int32_t e = Compor::SetDueno(b)) return e;
        if (b != nullptr) b->SetTipoCompor(tipo, &datos);
        return 0;
    }
    int32_t tipo = 0;
    int32_t datos[48] = {};
};

// A macro of an item of that kind, with its units and ammunition.
inline std::string MacroObjeto(int32_t tipo, int32_t unidades, int32_t municion)
{
    return "P Token\nP PosMundo\n---[ .TOKEN $Token .POS $PosMundo .PESOENGRAMOS 100 .BICHOENCUAD [ .DIMBICHOX 1 "
           ".DIMBICHOY 1 .GFX CPISTALE ] .COMPORTAMIENTO ( ComporPistola [ .TIPO " +
           std::to_string(tipo) + " .W0 " + std::to_string(unidades) + " .W1 " + std::to_string(municion) + " ] ) ]";
}

inline std::string MacroUniforme(const char* nombre, const char* rango)
{
    return std::string(
               "P Token\nP PosMundo\n---[ .TOKEN $Token .POS $PosMundo .BICHOENCUAD [ .DIMBICHOX 2 .DIMBICHOY 2 "
               ".GFX CUNIFORME ] .COMPORTAMIENTO ( ComporTraje [ "
               ".TIPOTRAJE UNIFORME .RANGO ") +
           rango + " .TIPOUNIFORME " + nombre + " ] ) ]";
}

// The codes of the sounds played, in order.
class SonidosContados : public SonidoFisicoCallado {
public:
    uint32_t ReproduceEnPosicion(GestorSndFis*, uint32_t c, const Vector3D&, int32_t, float, int32_t,
                                 const char*) override
    {
        sonados.push_back(Texto(c));
        return 1;
    }
    std::vector<std::string> sonados;
};

class MundoSoldado : public ::testing::Test {
protected:
    MundoSoldado()
    {
        mundo.SetEntidades(&EntidadesMundo::Instancia());
        LectorGeneradorTokens().Lee(mundo, nullptr);
        gestor.Inicializa();
        g_GestorFicherosDatos = &gestor;
        InstalacionJuego::PublicaMision(&mision);
        g_ParGlobal = &parametros;
        Define("RIFLEALEMAN", MacroObjeto(12, 1, 5));
        Define("RIFLEJAPO", MacroObjeto(12, 1, 5));
        Define("PISTOLAALEMANA", MacroObjeto(11, 1, 8));
        Define("PISTOLAJAPO", MacroObjeto(11, 1, 8));
        Define("RIFLEFRANCOAL", MacroObjeto(13, 1, 5));
        Define("METRALLETAALEMANA", MacroObjeto(56, 1, 32));
        Define("BAZOOKA", MacroObjeto(36, 1, 1));
        Define("UNIFORME_GRANADERO", MacroUniforme("UNIFORME_GRANADERO", "RANGO_SOLDADO"));
        Define("UNIFORME_CABO", MacroUniforme("UNIFORME_CABO", "RANGO_CABO"));
        Define("UNIFORME_OFICIAL", MacroUniforme("UNIFORME_OFICIAL", "RANGO_OFICIAL"));

        soldado.SetNombre("Guardia1");
        soldado.SetBandoActual(BANDO_ALEMAN);
        soldado.SetEscenario(0);
        soldado.PonPosicion({100.5f, 200.25f, 0.0f});
        soldado.SetPoligono(escenas.Suelo(0));
        soldado.SetObjetosPortados(new ObjetosPortados);
        soldado.GetObjetosPortados()->Inicializa(&soldado);
        soldado.SetMochila(soldado.CreaMochila(6, 6, 0));
    }
    ~MundoSoldado() override
    {
        g_ParGlobal = nullptr;
        InstalacionJuego::PublicaMision(misionAnterior);
        g_GestorFicherosDatos = nullptr;
    }
    // The soldier made of those keys, on `soldado`, after his first tick.
    ComporAlemanScript& CreaSoldado(const std::string& claves)
    {
        auto fichero = std::make_unique<FicheroDatosTexto>();
        EXPECT_EQ(fichero->LeeTexto(("[ " + claves + " ]").c_str(), nullptr), 0) << claves;
        auto* c = new ComporAlemanScript;
        EXPECT_EQ(c->Inicializa(fichero->GetRaiz()), 0);
        ficheros.push_back(std::move(fichero));
        soldado.PonCompor(c);
        EXPECT_EQ(c->SetDueno(&soldado), 0);
        c->Actualiza();
        return *c;
    }
    void Define(const char* nombre, const std::string& texto)
    {
        auto macro = std::make_unique<Macro>();
        ASSERT_EQ(macro->CargaDeTexto(nombre, texto.c_str()), 0) << nombre;
        mision.GetMacros()->Anade(std::move(macro));
    }

    prueba_bichos::FilaSustituta<Compor> fila{RegistroCompor::BuscaEntrada("ComporPistola"),
                                              Entrada<ComporObjetoSoldado, Compor>("")};
    prueba_mundo::EscenasNombradas escenas{{{"EXTERIOR", std::vector<float>{-5000, -5000, 5000, 5000, 0}}}};
    Mundo& mundo = escenas.mundo;
    GestorFicherosDatos gestor;
    TablaAccionesCursorPrueba accionesCursor;
    Mision mision;
    Mision* misionAnterior = g_Mision;
    ParGlobal parametros;
    ParametrosPrueba limites;
    Bicho soldado;
    std::vector<std::unique_ptr<FicheroDatosTexto>> ficheros;
};

}  // namespace prueba_ia
