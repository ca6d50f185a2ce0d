// Vehicle impact receivers: the armour, the share of a hit among the people inside, the exact
// count of hits by kind, explosions that must reach the vehicle, and the save records.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Bichos/GestorMuerte.h"
#include "Juego/Bichos/ReceptorImpactos.h"
#include "Juego/Mapa/VolumenColision.h"
#include "../Mundo/MundoGrabaCargaBichos.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

// An occupant that notes every impact: its code and damage; a code-10 impact kills it.
class ComporOcupante : public Compor {
public:
    std::vector<int32_t> eventos;
    std::vector<int32_t> danos;
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        eventos.push_back(codigo);
        if (codigo != EVENTO_IMPACTO) return;
        const DescImpacto* d = static_cast<ImpactoBicho*>(parametro)->descriptor;
        danos.push_back(d->dano);
        if (d->codigo == 10) GetDueno()->PonEstado(PALABRA_ENTIDAD, 0x1);
    }
};

struct Ocupante {
    Bicho bicho;
    ComporOcupante* compor = new ComporOcupante;
    Ocupante()
    {
        bicho.SetVida(100);
        bicho.SetCompor(compor);
    }
    ~Ocupante()
    {
        bicho.SueltaCompor();
        delete compor;
    }
    Ocupante(const Ocupante&) = delete;
    Ocupante& operator=(const Ocupante&) = delete;
};

struct Cabina : ServiciosHabitaculo {
    std::vector<Bicho*> ocupantes;
    Bicho* conductor = nullptr;
    int32_t actualizaciones = 0;
    int32_t GetNumPasajeros(Habitaculo*) override { return static_cast<int32_t>(ocupantes.size()); }
    Bicho* GetOcupante(Habitaculo*, int32_t i) override
    {
        return i < static_cast<int32_t>(ocupantes.size()) ? ocupantes[static_cast<size_t>(i)] : nullptr;
    }
    Bicho* GetConductor(Habitaculo*) override { return conductor; }
    Bicho* GetPasajeroAlAzar(Habitaculo*) override { return ocupantes.empty() ? nullptr : ocupantes.back(); }
    void Actualiza(Habitaculo*) override { ++actualizaciones; }
};

int32_t g_habitaculo = 0;

class ReceptorImpactosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PonServiciosHabitaculo(&cabina);
        vehiculo.SetVida(500);
        vehiculo.SetHabitaculo(reinterpret_cast<Habitaculo*>(&g_habitaculo));
    }
    void TearDown() override
    {
        vehiculo.SetHabitaculo(nullptr);
        vehiculo.SueltaVolumenColision();
        PonServiciosHabitaculo(nullptr);
    }
    template <class R>
    void Lee(R& r, const char* texto)
    {
        ASSERT_EQ(fichero.LeeTexto(texto, nullptr), 0);
        ASSERT_EQ(r.Inicializa(fichero.GetRaiz()), 0);
        ASSERT_EQ(r.SetDueno(&vehiculo), 0);
    }
    void Golpe(ReceptorImpactos& r, int32_t codigo, int32_t dano, int32_t clase = 0, int32_t extra = 0,
               Vector3D punto = {})
    {
        DescImpacto d;
        d.InicializaCon(codigo, extra);
        d.clase = clase;
        d.dano = dano;
        ImpactoBicho i;
        i.descriptor = &d;
        i.x = punto.x;
        i.y = punto.y;
        i.z = punto.z;
        r.RecibeImpacto(i);
    }
    Ocupante* Sube()
    {
        ocupantes.push_back(std::make_unique<Ocupante>());
        cabina.ocupantes.push_back(&ocupantes.back()->bicho);
        return ocupantes.back().get();
    }

    Cabina cabina;
    Bicho vehiculo;
    std::vector<std::unique_ptr<Ocupante>> ocupantes;
    FicheroDatosTexto fichero;
};

TEST_F(ReceptorImpactosTest, ArmourTakesTheFirstPartOfEveryHit)
{
    ReceptorImpactosEnergia r;
    Lee(r, "[ .BLINDAJE 40 ]");
    EXPECT_EQ(r.tipo, RECEPTOR_ENERGIA);
    Golpe(r, 1, 34);
    EXPECT_EQ(vehiculo.GetVida(), 500);
    Golpe(r, 1, 100);
    EXPECT_EQ(vehiculo.GetVida(), 440);
    Golpe(r, 1, 100, 2);  // only damage impacts wear it down
    EXPECT_EQ(vehiculo.GetVida(), 440);
    EXPECT_FALSE(r.IsDestruido());
    // Destroyed: every occupant hears of it, and dies.
    Ocupante* a = Sube();
    vehiculo.SetVida(50);
    Golpe(r, 1, 100);
    EXPECT_TRUE(r.IsDestruido());
    EXPECT_EQ(a->compor->eventos, (std::vector<int32_t>{EVENTO_VEHICULO_DESTRUIDO, EVENTO_IMPACTO}));
    EXPECT_TRUE(a->bicho.IsEstado(PALABRA_ENTIDAD, 0x1));
}

TEST_F(ReceptorImpactosTest, AHitIsSharedAmongThePeopleInside)
{
    ReceptorImpactosEnergia r;
    Lee(r, "[ .BLINDAJE 40 .FLAGS ( REPARTE_IMPACTO ) ]");
    Ocupante* a = Sube();
    Ocupante* b = Sube();
    Ocupante* c = Sube();
    Golpe(r, 1, 100);
    for (Ocupante* o : {a, b, c}) EXPECT_EQ(o->compor->danos, std::vector<int32_t>{20});
    // 12.5 rounds to 13; a dead occupant takes nothing.
    ocupantes.back()->bicho.PonEstado(PALABRA_ENTIDAD, 0x1);
    cabina.ocupantes.pop_back();
    Golpe(r, 1, 65);
    EXPECT_EQ(a->compor->danos.back(), 13);
    EXPECT_EQ(c->compor->danos.size(), 1u);
    // A lethal hit goes to the driver when he is the one passenger.
    cabina.ocupantes = {&a->bicho};
    cabina.conductor = &a->bicho;
    Golpe(r, 3, 0, 2);
    EXPECT_TRUE(a->bicho.IsEstado(PALABRA_ENTIDAD, 0x1));
}

TEST_F(ReceptorImpactosTest, ExactCountsHitsByKind)
{
    ReceptorImpactosExacto r;
    Lee(r, "[ .CONFIGURACION ( ( RIFLE 3 ) ( EXPLOSION_GRANADA 1 ) ) ]");
    ASSERT_EQ(r.filas.size(), 2u);
    EXPECT_EQ(r.filas[1].tipoExplosion, 4);
    for (int32_t i = 0; i < 5; ++i) Golpe(r, 1, 10);  // pistols count for nothing
    Golpe(r, 4, 10);
    Golpe(r, 4, 10);
    EXPECT_FALSE(r.IsDestruido());
    Ocupante* a = Sube();
    Golpe(r, 4, 10);
    EXPECT_TRUE(r.IsDestruido());
    EXPECT_EQ(vehiculo.GetVida(), 0);
    EXPECT_TRUE(a->bicho.IsEstado(PALABRA_ENTIDAD, 0x1));
    Golpe(r, 4, 10);  // after destruction nothing more
    EXPECT_EQ(r.filas[0].recibidos, 3);
}

// A row naming a damage source the table does not know refuses the whole table: the receiver
// is left released, without rows, and a later good table reads as usual.
TEST_F(ReceptorImpactosTest, AnUnknownRowRefusesTheTable)
{
    const char* malas[] = {
        "[ .CONFIGURACION ( ( RIFLE 3 ) ( NADA 1 ) ) ]",
        "[ .CONFIGURACION ( ( rifle 3 ) ) ]",
        "[ .CONFIGURACION ( ( RIFLE ) ) ]",
    };
    for (const char* texto : malas) {
        SCOPED_TRACE(texto);
        ReceptorImpactosExacto r;
        ASSERT_EQ(fichero.LeeTexto(texto, nullptr), 0);
        EXPECT_EQ(r.Inicializa(fichero.GetRaiz()), 1);
        EXPECT_EQ(r.configurado, 0);
        EXPECT_TRUE(r.filas.empty());
        Lee(r, "[ .CONFIGURACION ( ( PISTOLA 1 ) ) ]");
        EXPECT_EQ(r.configurado, 1);
        Golpe(r, 1, 10);
        EXPECT_TRUE(r.IsDestruido());
    }
}

TEST_F(ReceptorImpactosTest, AnExplosionMustReachAHeavyVehicle)
{
    VolumenColision volumen;
    volumen.SetCilindro(20.0f, 10.0f);
    vehiculo.SetVolumenColision(&volumen);
    vehiculo.SetTipoColision(2);
    vehiculo.PonPosicion({0, 0, 0});
    ReceptorImpactosExacto r;
    Lee(r, "[ .DIST_A_LA_QUE_LAS_EXPLOSIONES_ME_HACEN_DANIO 100 .CONFIGURACION ( ( EXPLOSION_GRANADA 1 ) ) ]");
    Golpe(r, 8, 0, 0, 3, {0, 0, 0});  // a bomb: another explosion kind
    EXPECT_EQ(r.filas[0].recibidos, 0);
    Golpe(r, 8, 0, 0, 4, {160, 0, 0});  // 150 beyond the volume's edge
    EXPECT_EQ(r.filas[0].recibidos, 0);
    Golpe(r, 8, 0, 0, 4, {5, 0, 0});
    EXPECT_TRUE(r.IsDestruido());
}

TEST_F(ReceptorImpactosTest, SaveRecords)
{
    ReceptorImpactosExacto r;
    Lee(r, "[ .BLINDAJE 7 .FLAGS ( ATENUA_IMPACTO ) .CONFIGURACION ( ( CANION 2 ) ) ]");
    FlujoEscrituraMemoria w(64, 64);
    ASSERT_EQ(r.Serializa(GRABA, &w), 0);
    uint32_t n = 0;
    const uint8_t* d = w.GetDatos(n);
    const std::vector<uint8_t> datos(d, d + n);
    // configured, owner name (none without a world), kind, 1 + 1 + 4 + 4 + 4, one row, 8.
    EXPECT_EQ(datos.size(), 1u + 5u + 4u + 14u + 16u + 8u);
    // Without a world the owner cannot be found again: the load fails and leaves it unconfigured.
    ReceptorImpactosExacto c;
    FlujoLecturaMemoria l;
    l.SetDatos(datos.data(), static_cast<uint32_t>(datos.size()));
    EXPECT_NE(c.Serializa(CARGA, &l), 0);
    EXPECT_EQ(c.configurado, 0);
    // An unconfigured receiver is one byte.
    ReceptorImpactosEnergia e;
    FlujoEscrituraMemoria w2(8, 8);
    ASSERT_EQ(e.Serializa(GRABA, &w2), 0);
    EXPECT_EQ(w2.GetDatos(n)[0], 0);
    EXPECT_EQ(n, 1u);
    EXPECT_NE(
        dynamic_cast<ReceptorImpactosExacto*>(std::unique_ptr<ReceptorImpactos>(CreaReceptorImpactos("EXACTO")).get()),
        nullptr);
    EXPECT_EQ(CreaReceptorImpactos("OTRO"), nullptr);
}

// The common head of every receiver: released twice, the first release reports it was
// configured and the second that it no longer is; an exact receiver saved with its owner reads
// back as kind 2 with that owner, and one whose block is cut short fails.
TEST_F(ReceptorImpactosTest, TheHeadReleaseAndAnExactReceiverReadBack)
{
    ReceptorImpactosExacto r;
    Lee(r, "[ .CONFIGURACION ( ( RIFLE 3 ) ) ]");
    EXPECT_EQ(r.tipo, RECEPTOR_EXACTO);
    vehiculo.SetNombre("Camion");
    MundoGrabaCargaBichos mundo({&vehiculo}, nullptr);
    FlujoEscrituraMemoria w(64, 64);
    ASSERT_EQ(r.Serializa(GRABA, &w), 0);
    uint32_t n = 0;
    const uint8_t* d = w.GetDatos(n);
    const std::vector<uint8_t> datos(d, d + n);
    std::unique_ptr<ReceptorImpactos> c(CreaReceptorImpactos("EXACTO"));
    FlujoLecturaMemoria l;
    l.SetDatos(datos.data(), static_cast<uint32_t>(datos.size()));
    ASSERT_EQ(c->Serializa(CARGA, &l), 0);
    EXPECT_EQ(c->configurado, 1);
    EXPECT_EQ(c->tipo, RECEPTOR_EXACTO);
    EXPECT_EQ(c->dueno, &vehiculo);
    EXPECT_EQ(c->Libera(), 1);
    EXPECT_EQ(c->Libera(), 0);
    // A block cut one byte short fails.
    ReceptorImpactosExacto corto;
    FlujoLecturaMemoria l2;
    l2.SetDatos(datos.data(), static_cast<uint32_t>(datos.size() - 1));
    EXPECT_NE(corto.Serializa(CARGA, &l2), 0);
}

}  // namespace
