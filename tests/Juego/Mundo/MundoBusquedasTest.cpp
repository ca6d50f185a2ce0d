// The world's lookups by name and key: they see the requests queued this tick, compare names as
// each kind of lookup does, and refuse what is outside the world.
#include <gtest/gtest.h>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Ente.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Mundo/MarcaPosicion.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/ZonaOcupacion.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

class BusquedasMundo : public ::testing::Test {
protected:
    void SetUp() override { mundo.SetEntidades(&EntidadesMundo::Instancia()); }
    Bicho* NuevoBicho(const char* nombre)
    {
        auto* b = new Bicho;
        b->SetNombre(nombre);
        return b;
    }
    Mundo mundo;
};

TEST_F(BusquedasMundo, BichoLookupsSeeQueuedRequests)
{
    Bicho* torre = NuevoBicho("Torre");
    ASSERT_TRUE(mundo.AnadeBicho(torre));  // queued, not applied
    EXPECT_TRUE(mundo.Listas().GetBichos().GetElementos().IsVacia());
    EXPECT_EQ(mundo.BuscaBicho("TORRE"), torre);
    EXPECT_EQ(mundo.BuscaEnteOBicho("torre"), torre);
    // Added and removed in the same tick: not found.
    ASSERT_TRUE(mundo.Listas().GetBichos().EncolaQuita(torre));
    EXPECT_EQ(mundo.BuscaBicho("Torre"), nullptr);
    ASSERT_TRUE(mundo.Listas().GetBichos().EncolaAnade(torre));
    EXPECT_EQ(mundo.BuscaBicho("Torre"), torre);
    // A member found, then a queued clear.
    mundo.AplicaOperacionesListas();
    EXPECT_EQ(mundo.BuscaBicho("torre"), torre);
    ASSERT_TRUE(mundo.Listas().GetBichos().EncolaVacia());
    EXPECT_EQ(mundo.BuscaBicho("torre"), nullptr);
    mundo.AplicaOperacionesListas();
    mundo.Listas().GetBichos().EncolaAnade(torre);
    mundo.AplicaOperacionesListas();
    EXPECT_EQ(mundo.BuscaBicho(nullptr), nullptr);
}

TEST_F(BusquedasMundo, EnteLookupIsExactAndBichosComeSecond)
{
    auto* ente = new Ente;
    ente->SetNombre("Alarma");
    ASSERT_TRUE(mundo.AnadeEnte(ente));
    Bicho* bicho = NuevoBicho("Alarma");
    Bicho* otro = NuevoBicho("Otro");
    mundo.AnadeBicho(bicho);
    mundo.AnadeBicho(otro);
    EXPECT_EQ(mundo.BuscaEnte("Alarma"), ente);
    EXPECT_EQ(mundo.BuscaEnte("ALARMA"), nullptr);
    EXPECT_EQ(mundo.BuscaEnteOBicho("Alarma"), ente);
    EXPECT_EQ(mundo.BuscaEnteOBicho("ALARMA"), bicho);
    Bicho* b = reinterpret_cast<Bicho*>(1);
    Ente* e = reinterpret_cast<Ente*>(1);
    mundo.BuscaBichoOEnteSalida("otro", &b, &e);
    EXPECT_EQ(b, otro);
    EXPECT_EQ(e, nullptr);
    mundo.BuscaBichoOEnteSalida("nadie", &b, &e);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(e, nullptr);
    mundo.BuscaBichoOEnteSalida("ALARMA", &b, &e);
    EXPECT_EQ(b, bicho);
    EXPECT_EQ(e, nullptr);
}

TEST_F(BusquedasMundo, ScenesKeysAndOccupancyZones)
{
    EXPECT_EQ(mundo.GetGeometriaEscenario(-1), nullptr);
    EXPECT_EQ(mundo.GetGeometriaEscenario(0), nullptr);
    EXPECT_EQ(mundo.GetGeometriaEscenarioPorNombre("EXTERIOR"), nullptr);
    EXPECT_EQ(mundo.GetNumEscenario("EXTERIOR"), -1);
    EXPECT_EQ(mundo.GetEscenarioDePoligono(nullptr), -1);

    EXPECT_FALSE(mundo.AnadeClave(0));
    EXPECT_TRUE(mundo.AnadeClave(7));
    EXPECT_FALSE(mundo.AnadeClave(7));
    EXPECT_TRUE(mundo.AnadeClave(-3));

    const float en[3] = {10, 20, 0};
    ZonaOcupacion* a = mundo.CreaZonaOcupacion(0, en, 30, 1);
    ZonaOcupacion* b = mundo.CreaZonaOcupacion(0, en, 30, 1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->id, 0);
    EXPECT_EQ(b->id, 1);
    EXPECT_TRUE(a->valida);
    EXPECT_EQ(mundo.BuscaZonaOcupacion(1), b);
    EXPECT_EQ(mundo.BuscaZonaOcupacion(2), nullptr);
    Bicho* x = NuevoBicho("X");
    a->AnadeOcupante(x);
    a->AnadeOcupante(x);
    EXPECT_EQ(a->ocupantes.GetCuenta(), 1);
    EXPECT_TRUE(a->IsOcupante(x));
    mundo.VaciaZonasOcupacion();
    EXPECT_FALSE(a->IsOcupante(x));
    delete x;
}

TEST_F(BusquedasMundo, AnOccupancyZoneKeepsItsIdThroughASave)
{
    const float en[3] = {10, 20, 5};
    ZonaOcupacion* zona = mundo.CreaZonaOcupacion(2, en, 30, 1);
    ASSERT_NE(zona, nullptr);
    zona = mundo.CreaZonaOcupacion(2, en, 30, 1);
    FlujoEscrituraMemoria escritura(64, 64);
    ASSERT_EQ(zona->Serializa(GRABA, &escritura), 0);
    uint32_t longitud = 0;
    const uint8_t* bytes = escritura.GetDatos(longitud);
    ZonaOcupacion leida;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(bytes, longitud);
    ASSERT_EQ(leida.Serializa(CARGA, &lectura), 0);
    EXPECT_EQ(leida.id, 1);
    EXPECT_EQ(leida.valida, 1);
    EXPECT_EQ(leida.escenario, 2);
    EXPECT_FLOAT_EQ(leida.posicion[2], 5.0f);
    // Every shorter save is refused.
    for (uint32_t n = 0; n < longitud; ++n) {
        ZonaOcupacion corta;
        FlujoLecturaMemoria truncada;
        truncada.SetDatos(bytes, n);
        EXPECT_NE(corta.Serializa(CARGA, &truncada), 0) << n;
    }
}

TEST_F(BusquedasMundo, PositionMarksOnlyAnswerIdsOfMarksKept)
{
    PoligonoMapa* suelo = reinterpret_cast<PoligonoMapa*>(&mundo);  // never looked into
    const float en[3] = {1, 2, 3};
    EXPECT_EQ(mundo.CreaMarcaPosicion(1, nullptr, en, 0, 0), std::nullopt);
    EXPECT_EQ(mundo.ObjetosEscena().GetMarcasPosicion().GetCuenta(), 0);
    EXPECT_EQ(mundo.CreaMarcaPosicion(1, suelo, en, 5, 6), 0);
    EXPECT_EQ(mundo.CreaMarcaPosicion(2, suelo, en, 5, 6), 1);
    // While the marks are walked a new one cannot be kept: no id is handed out for it.
    CIteradorLista<MarcaPosicion*> it;
    it.Inicia(&mundo.ObjetosEscena().GetMarcasPosicion(), true);
    EXPECT_EQ(mundo.CreaMarcaPosicion(3, suelo, en, 0, 0), std::nullopt);
    it.Termina();
    EXPECT_EQ(mundo.ObjetosEscena().GetMarcasPosicion().GetCuenta(), 2);
    EXPECT_EQ(mundo.CreaMarcaPosicion(3, suelo, en, 0, 0), 2);
    mundo.BorraMarcaPosicion(0);
    EXPECT_EQ(mundo.ObjetosEscena().GetMarcasPosicion().GetCuenta(), 2);
    EXPECT_EQ(mundo.ObjetosEscena().GetMarcasPosicion().GetPrimero() !=
                  mundo.ObjetosEscena().GetMarcasPosicion().GetCabeza(),
              true);
    EXPECT_EQ(CLista<MarcaPosicion*>::Valor(mundo.ObjetosEscena().GetMarcasPosicion().GetPrimero())->id, 1);
}

}  // namespace
