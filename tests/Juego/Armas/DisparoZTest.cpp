// The machine gun's sweeping burst: the arc it spreads over by the distance, one shot per tick
// for seven ticks, the shots that pass over the target creature landing on it, a dummy taking all
// seven, blanks and shots into the air, and the saved form of a burst half done.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "base/AngulosBinarios.h"
#include "Juego/Armas/DisparoZ.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Comun/Bandos.h"
#include "MundoExplosionesPrueba.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"
#include "comun/GrabaEnMemoria.h"

namespace {

struct ImpactoVisto {
    Vector3D posicion;
    bool desarmado;
    int32_t codigo;
};

class ImpactosEspia : public ServiciosDisparos {
public:
    ImpactosEspia() { PonServiciosDisparos(this); }
    ~ImpactosEspia() override { PonServiciosDisparos(nullptr); }
    bool CreaImpacto(Bicho*, bool, int32_t codigo, bool desarmado, const PosicionRecordada& p, bool, int32_t) override
    {
        vistos.push_back({p.posicion, desarmado, codigo});
        return true;
    }
    std::vector<ImpactoVisto> vistos;
};

class DisparoZTest : public PruebaExplosiones {
protected:
    void SetUp() override
    {
        // A floor wide enough for a burst 1000 away.
        demo::MallaSector malla;
        prueba::Caja(malla, -100, -500, 1200, 500, 0);
        auto lista = prueba::CargaEscena(malla.Termina("RAFAGA", {}));
        ASSERT_TRUE(lista);
        PonPropio(mundo->Gestores().GetGeometrias(), lista.release());
        tirador = NuevoBicho(0.0f, 0.0f);
        tirador->SetNombre("AMETRALLADOR");
        tirador->SetBandoActual(BANDO_ALEMAN);
        ASSERT_EQ(z.Inicia(tirador), 0);
        efectos.registro.clear();
    }
    void Rafaga(int ticks)
    {
        for (int i = 0; i < ticks; ++i) z.Actualiza();
    }
    static double Angulo(const Vector3D& p) { return std::atan2(double(p.y), double(p.x)); }

    Bicho* tirador = nullptr;
    DisparoZ z;
    ImpactosEspia impactos;
};

TEST_F(DisparoZTest, ABurstSpreadsSevenShotsOverTheArcOfItsDistance)
{
    for (float distancia : {1000.0f, 300.0f, 100.0f}) {
        SCOPED_TRACE(distancia);
        impactos.vistos.clear();
        z.DisparaAPosicion({distancia, 0.0f, 0.0f});
        EXPECT_EQ(efectos.registro.front(), "sonido DMEL 0 AMETRALLADOR 0.75");
        efectos.registro.clear();
        Rafaga(7);
        ASSERT_EQ(impactos.vistos.size(), 7u);
        const double arco = std::atan2(60.0, double(distancia));
        const double paso = double(uint32_t(z.GetPaso())) / UNIDADES_POR_RADIAN;
        EXPECT_NEAR(paso * 6.0, arco, 1e-6);
        for (size_t i = 0; i < 7; ++i) {
            const ImpactoVisto& v = impactos.vistos[i];
            EXPECT_NEAR(Angulo(v.posicion), -arco / 2.0 + paso * double(i), 1e-4) << i;
            EXPECT_NEAR(std::hypot(v.posicion.x, v.posicion.y), distancia, 0.05f) << i;
            EXPECT_FALSE(v.desarmado);
            EXPECT_EQ(v.codigo, DisparoZ::CODIGO_IMPACTO);
        }
        // The eighth tick ends the burst, with no shot.
        Rafaga(1);
        EXPECT_FALSE(z.IsRafagaActiva());
        Rafaga(3);
        EXPECT_EQ(impactos.vistos.size(), 7u);
        EXPECT_TRUE(efectos.registro.empty());
    }
}

TEST_F(DisparoZTest, ShotsPassingOverTheTargetLandOnIt)
{
    // Aimed 10 beyond a target 300 away, the sweep passes the target 9.5, 19 and 28.5 to either side
    // and through its centre: three shots within its radius of 10.
    Bicho* blanco = NuevoBicho(300.0f, 0.0f, 10.0f);
    const Vector3D mira{310.0f, 0.0f, 0.0f};
    z.DisparaABicho(blanco, &mira);
    Rafaga(7);
    ASSERT_EQ(impactos.vistos.size(), 7u);
    int enBlanco = 0;
    for (const ImpactoVisto& v : impactos.vistos)
        if (v.posicion.x == 300.0f && v.posicion.y == 0.0f) ++enBlanco;
    EXPECT_EQ(enBlanco, 3);
    EXPECT_GT(std::fabs(impactos.vistos.front().posicion.y), 25.0f);
    // A target beyond the aimed point is not hit by the sweep short of it.
    EXPECT_FALSE(DisparoZ::AjustaACilindro({0, 0, 0}, {100, 0, 0}, {150, 0, 0}, 10.0f));
    EXPECT_TRUE(DisparoZ::AjustaACilindro({0, 0, 0}, {100, 0, 0}, {90, 5, 0}, 10.0f));
    EXPECT_FALSE(DisparoZ::AjustaACilindro({0, 0, 0}, {100, 0, 0}, {90, 10, 0}, 10.0f));
}

TEST_F(DisparoZTest, ADummyTakesAllSevenAndBlanksAreUnarmed)
{
    Dummy dummy;
    dummy.dueno = NuevoBicho(500.0f, 40.0f);
    dummy.posicion = {500.0f, 40.0f, 0.0f};
    dummy.sector = Suelo(500.0f, 40.0f);
    z.DisparaADummy(&dummy, nullptr);
    Rafaga(8);
    ASSERT_EQ(impactos.vistos.size(), 7u);
    for (const ImpactoVisto& v : impactos.vistos) {
        EXPECT_EQ(v.posicion.x, 500.0f);
        EXPECT_EQ(v.posicion.y, 40.0f);
    }
    impactos.vistos.clear();
    z.DisparaAPosicionSinImpacto({200.0f, 0.0f, 0.0f});
    Rafaga(8);
    ASSERT_EQ(impactos.vistos.size(), 7u);
    for (const ImpactoVisto& v : impactos.vistos) EXPECT_TRUE(v.desarmado);
    // Into the air: a sound, the burst marked, no shot.
    impactos.vistos.clear();
    efectos.registro.clear();
    z.DisparaAlAire();
    EXPECT_EQ(efectos.registro, (std::vector<std::string>{"sonido DMEL 0 AMETRALLADOR 0.75", "ruido FOGU fuente"}));
    Rafaga(8);
    EXPECT_TRUE(impactos.vistos.empty());
    // At a point: a sound and no burst.
    z.DisparaAPunto({{100.0f, 0.0f, 0.0f}, Suelo(100.0f, 0.0f)});
    EXPECT_FALSE(z.IsRafagaActiva());
}

std::vector<uint8_t> Graba(Disparo& d)
{
    return GrabaEnMemoria([&](int32_t direccion, FlujoGrabaCarga* f) { return d.Serializa(direccion, f); });
}

int32_t Carga(Disparo& d, const std::vector<uint8_t>& b)
{
    return CargaDeMemoria([&](int32_t direccion, FlujoGrabaCarga* f) { return d.Serializa(direccion, f); }, b);
}

TEST_F(DisparoZTest, ABurstHalfDoneReadsBackAndGoesOnAlike)
{
    z.DisparaAPosicion({400.0f, 0.0f, 0.0f});
    Rafaga(3);
    const std::vector<uint8_t> bytes = Graba(z);
    DisparoZ cargado;
    // The shooter is saved by name; this world's lists hold none, so it reads back as none.
    ASSERT_EQ(Carga(cargado, bytes), 0);
    EXPECT_EQ(cargado.GetDisparados(), 3);
    // The loaded burst sweeps on from where the saved one stood.
    Rafaga(2);
    for (int i = 0; i < 2; ++i) cargado.Actualiza();
    EXPECT_EQ(cargado.GetAcumulador(), z.GetAcumulador());
    EXPECT_EQ(cargado.GetDisparados(), 5);
    Rafaga(3);
    for (int i = 0; i < 3; ++i) cargado.Actualiza();
    EXPECT_FALSE(cargado.IsRafagaActiva());
    // Every short read fails and leaves the object unconfigured.
    for (size_t n = 0; n < bytes.size(); n += 3) {
        DisparoZ corto;
        EXPECT_EQ(Carga(corto, std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(n))), 1) << n;
        EXPECT_FALSE(corto.IsConfigurado()) << n;
    }
    // A count of shots beyond the burst's.
    std::vector<uint8_t> malo = bytes;
    malo[malo.size() - 8] = 9;
    DisparoZ x;
    EXPECT_EQ(Carga(x, malo), 1);
}

}  // namespace
