// The faces' own answers for the logical postures: the parts made from a bicho's definition, a
// bicho that saves and loads its approach data, logical state and weapon aimer, approach data by
// type name, what the shooter, the health part and the watcher read of the logical state, a named
// position's state, and the demo mission's approach definitions.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/AnimacionApuntado.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/PartesPostura.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Bichos/ServiciosDisparador.h"
#include "Juego/Bichos/ServiciosMuerte.h"
#include "Juego/Bichos/ServiciosVigilador.h"
#include "Juego/Navegacion/DatosAproximacion.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

using Bytes = std::vector<uint8_t>;

class PartesPosturaTest : public ::testing::Test {
protected:
    const NodoDatos* Nodo(const std::string& texto)
    {
        EXPECT_EQ(fichero.LeeTexto(texto.c_str(), nullptr), 0) << texto;
        return fichero.GetRaiz();
    }
    Bytes Graba(Bicho& b)
    {
        FlujoEscrituraMemoria flujo(256, 256);
        EXPECT_EQ(b.Graba(GRABA, &flujo), 0);
        uint32_t n = 0;
        const uint8_t* datos = flujo.GetDatos(n);
        return Bytes(datos, datos + n);
    }
    int32_t Carga(Bicho& b, const Bytes& bytes)
    {
        FlujoLecturaMemoria flujo;
        flujo.SetDatos(bytes.data(), static_cast<uint32_t>(bytes.size()));
        return b.Graba(CARGA, &flujo);
    }

    // No part of the game is installed: the faces answer for themselves.
    ServiciosNavegacionBicho navegacion;
    FicheroDatosTexto fichero;
};

TEST_F(PartesPosturaTest, PartsMadeFromADefinition)
{
    Bicho b;
    std::unique_ptr<EstadoLogico> normal(navegacion.CreaEstadoLogico(Nodo("[ .X 1 ]"), &b));
    ASSERT_NE(normal, nullptr);
    EXPECT_TRUE(normal->IsConfigurado());
    EXPECT_EQ(normal->GetBicho(), &b);
    EXPECT_EQ(normal->GetEstado(), EL_NORMAL);
    std::unique_ptr<EstadoLogico> tumbado(navegacion.CreaEstadoLogico(Nodo("[ .ESTADO_LOGICO TUMBADO ]"), &b));
    ASSERT_NE(tumbado, nullptr);
    EXPECT_EQ(tumbado->GetEstado(), EL_TUMBADO);
    EXPECT_TRUE(b.IsEstado(PALABRA_ENTIDAD, ENTIDAD_POSTURA_BAJA));
    EXPECT_EQ(navegacion.CreaEstadoLogico(Nodo("[ .ESTADO_LOGICO DE_LADO ]"), &b), nullptr);

    DatosAproximacion* datos = navegacion.LeeDatosAproximacion(Nodo("[ .TIPO GANCHO ]"));
    ASSERT_NE(datos, nullptr);
    EXPECT_TRUE(navegacion.IsDatosAproximacionInicializados(datos));
    EXPECT_EQ(datos->GetTipo(), APROX_GANCHO);
    navegacion.DestruyeDatosAproximacion(datos);
    EXPECT_EQ(navegacion.LeeDatosAproximacion(Nodo("[ .TIPO ASCENSOR ]")), nullptr);
    EXPECT_FALSE(navegacion.IsDatosAproximacionInicializados(nullptr));

    ServiciosColocacion colocacion;
    std::unique_ptr<DatosAproximacion> nombrados(colocacion.LeeDatosAproximacionNombrados("ESCALA_DESENROLLABLE"));
    ASSERT_NE(nombrados, nullptr);
    EXPECT_EQ(nombrados->GetTipo(), APROX_ESCALA_DESENROLLABLE);
    EXPECT_EQ(colocacion.LeeDatosAproximacionNombrados("ZODIAC"), nullptr);
    EXPECT_EQ(colocacion.LeeDatosAproximacionNombrados("ESCALERA"), nullptr);
    int32_t indice = 0;
    EXPECT_EQ(LeeEstadoLogicoPosicion(Nodo("[ .ESTADO_LOGICO VIGILANDO_VENTANA ]"), indice, "Garita"), 0);
    EXPECT_EQ(indice, EL_VIGILANDO_VENTANA);
    EXPECT_EQ(LeeEstadoLogicoPosicion(Nodo("[ .ESTADO_LOGICO -1 ]"), indice, "Garita"), 1);
    EXPECT_EQ(indice, -1);
}

TEST_F(PartesPosturaTest, ABichoSavesAndLoadsItsPostureParts)
{
    Bytes primera;
    {
        Bicho original;
        ASSERT_EQ(original.Crea("Tirador", "ALEMAN", "AYU1", nullptr), 0);
        EstadoLogico* estado = navegacion.CreaEstadoLogico(Nodo("[ .ESTADO_LOGICO ARRODILLADO ]"), &original);
        ASSERT_NE(estado, nullptr);
        estado->SetTipoArma(5);
        estado->SolicitaEstado(EL_PARAPETADO_DE_PIE, nullptr);
        original.SetEstadoLogico(estado);
        original.SetDatosAproximacion(navegacion.LeeDatosAproximacion(
            Nodo("[ .TIPO PRECONFIGURADO_HABITACULO .PUNTOS ( [ .POS ( 1 2 3 ) .ASIENTO 4 ] ) ]")));
        ASSERT_NE(original.GetDatosAproximacion(), nullptr);
        original.ContinuaApuntado({10, 20, 30}, ANIM_DISPARAR_FUSIL);
        EXPECT_EQ(original.GetApuntador(), nullptr) << "a refused set-up is discarded at once";
        AnimacionApuntado* apuntador = navegacion.CreaApuntador();
        ASSERT_NE(apuntador, nullptr);
        apuntador->Inicia(&original, 10, 20, 30, ANIM_DISPARAR_FUSIL, 1);
        original.SetApuntador(apuntador);
        primera = Graba(original);
    }
    Bicho leido;
    ASSERT_EQ(Carga(leido, primera), 0);
    const EstadoLogico* estado = leido.GetEstadoLogico();
    ASSERT_NE(estado, nullptr);
    EXPECT_EQ(estado->GetBicho(), &leido);
    EXPECT_EQ(estado->GetEstado(), EL_ARRODILLADO);
    EXPECT_EQ(estado->GetEstadoPendiente(), EL_PARAPETADO_DE_PIE);
    EXPECT_EQ(estado->GetTipoArma(), 5);
    EXPECT_EQ(leido.GetCambioPostura(), 1);
    const DatosAproximacion* datos = leido.GetDatosAproximacion();
    ASSERT_NE(datos, nullptr);
    EXPECT_EQ(datos->GetTipo(), APROX_PRECONFIGURADO_HABITACULO);
    ASSERT_EQ(datos->GetNumPuntos(), 1);
    EXPECT_EQ(datos->GetPunto(0)->asiento, 4);
    const AnimacionApuntado* apuntador = leido.GetApuntador();
    ASSERT_NE(apuntador, nullptr);
    EXPECT_EQ(apuntador->GetBicho(), &leido);
    EXPECT_TRUE(apuntador->IsActivo());
    EXPECT_EQ(apuntador->GetObjetivo(), (Vector3D{10, 20, 30}));
    EXPECT_EQ(Graba(leido), primera);
    // Every record cut short is refused and leaves the bicho without parts.
    for (size_t n = 0; n < primera.size(); n += 7) {
        Bicho corto;
        const Bytes parte(primera.begin(), primera.begin() + std::ptrdiff_t(n));
        EXPECT_NE(Carga(corto, parte), 0) << n;
        EXPECT_EQ(corto.GetEstadoLogico(), nullptr) << n;
        EXPECT_EQ(corto.GetDatosAproximacion(), nullptr) << n;
        EXPECT_EQ(corto.GetApuntador(), nullptr) << n;
    }
}

TEST_F(PartesPosturaTest, WhatTheOtherPartsReadOfTheLogicalState)
{
    ServiciosDisparador disparador;
    ServiciosMuerte muerte;
    ServiciosVigilador vigilador;
    Bicho sin;
    Bicho b;
    b.SetEstadoLogico(navegacion.CreaEstadoLogico(Nodo("[ .ESTADO_LOGICO VENTANA_LATERAL ]"), &b));
    ASSERT_NE(b.GetEstadoLogico(), nullptr);
    disparador.SetTipoArmaEstado(&b, 8);
    const AnimacionesArma a = disparador.GetAnimacionesArma(&b);
    EXPECT_EQ(a.desenfundar, ANIM_VL_APUNTAR_FUSIL);
    EXPECT_EQ(a.apuntar, ANIM_VL_DISPARAR_FUSIL);
    EXPECT_EQ(a.enfundar, ANIM_VL_ENFUNDAR_FUSIL);
    EXPECT_EQ(a.apuntarArma, ANIM_VL_DISPARAR_FUSIL);
    EXPECT_TRUE(disparador.TieneEstadoLogico(&b));
    EXPECT_TRUE(disparador.IsEnVentana(&b));
    EXPECT_TRUE(disparador.TienePosturaPropia(&b));
    EXPECT_FLOAT_EQ(disparador.GetAlturaEstado(&b), 50.0f);
    EXPECT_EQ(vigilador.GetEstadoLogico(&b), EL_VENTANA_LATERAL);
    EXPECT_EQ(muerte.GetAnimacionHerido(&b), ANIM_HERIDO);
    EXPECT_EQ(muerte.GetAnimacionMorir(&b), ANIM_MUERTO);
    EXPECT_FALSE(muerte.IsTumbadoOAgachado(&b));
    b.GetEstadoLogico()->SetEstado(EL_AGACHADO, nullptr);
    EXPECT_TRUE(muerte.IsTumbadoOAgachado(&b));
    EXPECT_EQ(muerte.GetAnimacionQuieta(&b, ANIM_TUMBADO_MORIR), ANIM_TUMBADO_MORIR_QUIETO);
    // A bicho without a logical state: none of it.
    EXPECT_FALSE(disparador.TieneEstadoLogico(&sin));
    EXPECT_EQ(disparador.GetAnimacionesArma(&sin).apuntar, -1);
    EXPECT_TRUE(disparador.TienePosturaPropia(&sin));
    EXPECT_FALSE(disparador.IsEnVentana(&sin));
    EXPECT_EQ(vigilador.GetEstadoLogico(&sin), EL_NORMAL);
    EXPECT_EQ(muerte.GetAnimacionMorir(&sin), -1);
    EXPECT_FALSE(muerte.IsTumbadoOAgachado(nullptr));
    b.LiberaPartes();
    EXPECT_EQ(b.GetEstadoLogico(), nullptr);
}

TEST_F(PartesPosturaTest, TheDemoMissionsApproachDefinitions)
{
    std::ifstream f(std::string(BRDL_DIR_DEMO) + "DATA/MISIONES/DEMO/BICHOS.DAT", std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    const NodoDatos* lista = Nodo(s.str())->GetHijo("BICHOS");
    ASSERT_NE(lista, nullptr);
    const struct {
        const char* token;
        int32_t tipo;
        int32_t puntos;
    } esperados[] = {{"PuertaAlmacen", APROX_SOLIDO_SIMPLE_ASEGURA_LLEGADA_CON_ANGULO, 0},
                     {"EscalaMuro", APROX_ESCALA_AUTOMATICA, 0},
                     {"Zodiac", APROX_ZODIAC, 2}};
    for (const auto& e : esperados) {
        const NodoDatos* definicion = nullptr;
        for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
            char token[32] = {};
            lista->GetHijoIndice(i)->GetCadena("TOKEN", token, sizeof token, "");
            if (std::string(token) == e.token) definicion = lista->GetHijoIndice(i);
        }
        ASSERT_NE(definicion, nullptr) << e.token;
        std::unique_ptr<DatosAproximacion> datos(navegacion.LeeDatosAproximacion(definicion->GetHijo("PUNTOMANEJO")));
        ASSERT_NE(datos, nullptr) << e.token;
        EXPECT_EQ(datos->GetTipo(), e.tipo) << e.token;
        EXPECT_EQ(datos->GetNumPuntos(), e.puntos) << e.token;
    }
}

}  // namespace
