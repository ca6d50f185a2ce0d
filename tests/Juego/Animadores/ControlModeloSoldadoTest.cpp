#include "EngineGrafico/Animacion/GEControlSoldado.h"
#include "Juego/Animadores/ControlModeloSoldado.h"
#include "Juego/Registros/Registros.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr float kPi = 3.14159265f;

std::unique_ptr<ControlModeloSoldado> SoldadoIniciado()
{
    auto c = std::make_unique<ControlModeloSoldado>();
    EXPECT_EQ(c->Inicializa(nullptr), 0);
    return c;
}

const GEArticulacion& Junta(ControlModeloSoldado& c, int32_t hueso)
{
    return *c.GetControlSoldado()->ArticulacionDeHueso(hueso);
}

bool Marcado(ControlModeloSoldado& c, int32_t hueso) { return (c.GetControlSoldado()->mascara >> hueso) & 1u; }

std::vector<uint8_t> Graba(ControlModelo3d* c)
{
    FlujoEscrituraMemoria f(64, 64);
    EXPECT_EQ(GrabaCargaControlModelo(GRABA, &f, c), 0);
    uint32_t n = 0;
    const uint8_t* d = f.GetDatos(n);
    return std::vector<uint8_t>(d, d + n);
}

int32_t Carga(const std::vector<uint8_t>& bytes, ControlModelo3d*& c, uint32_t n = UINT32_MAX)
{
    FlujoLecturaMemoria f;
    f.SetDatos(bytes.data(), std::min<uint32_t>(n, uint32_t(bytes.size())));
    return GrabaCargaControlModelo(CARGA, &f, c);
}

void EsperaMismoMotor(const GEControlSoldado& a, const GEControlSoldado& b)
{
    EXPECT_EQ(a.mascara, b.mascara);
    for (int32_t j = 0; j < GEControlSoldado::kNumArticulaciones; ++j) {
        const GEArticulacion &x = a.articulaciones[j], &y = b.articulaciones[j];
        for (int e = 0; e < 3; ++e) {
            EXPECT_EQ(x.angulo[e], y.angulo[e]) << "joint " << j << " axis " << e;
            EXPECT_EQ(x.pivote[e], y.pivote[e]) << "joint " << j;
        }
        EXPECT_EQ(x.flags, y.flags) << "joint " << j;
        EXPECT_EQ(x.conPivote, y.conPivote) << "joint " << j;
    }
}

}  // namespace

TEST(ControlModeloBase, AnglesAndKeywords)
{
    struct {
        int32_t binario;
        float radianes;
    } const kAngulos[] = {{0, 0.0f}, {INT32_MIN, -kPi}, {0x40000000, kPi / 2}, {-0x40000000, -kPi / 2}};
    for (const auto& c : kAngulos) EXPECT_FLOAT_EQ(RadianesDeBinario(c.binario), c.radianes) << c.binario;

    // Keywords are compared exactly; "NINGUNO" in any case means no controller.
    for (const char* palabra : {"soldado", "NINGUNO", "ninguno", "Ninguno", "", "willis", "SOLDADO "})
        EXPECT_EQ(CreaControlModelo(palabra, nullptr), nullptr) << palabra;
    EXPECT_EQ(CreaControlModelo(nullptr, nullptr), nullptr);
    std::unique_ptr<ControlModelo3d> c(CreaControlModelo("SOLDADO", nullptr));
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->IsInicializado());
    EXPECT_NE(c->GetControlMotor(), nullptr);
    EXPECT_STREQ(RegistroControladoresModelo::GetNombreDeObjeto(c.get()), "SOLDADO");
}

TEST(ControlModeloBase, BaseAnswersNothingAndSavesOneByte)
{
    ControlModelo3d base;
    base.SetGiroTorreta(1.0f);
    EXPECT_EQ(base.GetControlMotor(), nullptr);
    EXPECT_FALSE(base.TienePadre());
    EXPECT_EQ(base.Inicializa(nullptr), 0);
    FlujoEscrituraMemoria f(8, 8);
    EXPECT_EQ(base.Serializa(GRABA, &f), 0);
    EXPECT_EQ(f.GetLongitud(), 1u);

    // An uninitialised soldier saves its keyword and one byte 0, and loads back uninitialised. A
    // controller built directly is named once the registry knows its class, as after start-up.
    RegistroControladoresModelo::LlenaCacheVtables();
    ControlModeloSoldado s;
    EXPECT_FALSE(s.TienePadre());
    const std::vector<uint8_t> bytes = Graba(&s);
    ASSERT_EQ(bytes.size(), 4u + 7u + 1u);
    EXPECT_EQ(bytes.back(), 0);
    ControlModelo3d* leido = nullptr;
    ASSERT_EQ(Carga(bytes, leido), 0);
    ASSERT_NE(leido, nullptr);
    EXPECT_FALSE(leido->IsInicializado());
    EXPECT_EQ(leido->GetControlMotor(), nullptr);
    delete leido;
}

TEST(ControlModeloSoldado, LookAndHeadTurn)
{
    auto c = SoldadoIniciado();
    const int32_t mirada = c->GetControlSoldado()->GetHuesoMirada();
    c->GiraCabeza(false, 0x1234);
    EXPECT_EQ(c->GetAnguloCabeza(), 0) << "an idle look bone changes nothing";

    c->GiraCabeza(true, 0x40000000);
    EXPECT_TRUE(Marcado(*c, mirada));
    EXPECT_FLOAT_EQ(Junta(*c, mirada).angulo[2], -kPi / 2);
    EXPECT_EQ(c->GetBanderas(), ControlModeloSoldado::kCabeza);

    const Vector3D p{1, 2, 3};
    c->MiraPunto(true, &p);
    EXPECT_EQ(c->GetPuntoMirada(), p);
    // Blocking the look disables the bone and forgets the point; the head angle stays stored.
    c->SetMiradaBloqueada(true);
    EXPECT_FALSE(Marcado(*c, mirada));
    EXPECT_EQ(c->GetPuntoMirada(), Vector3D());
    EXPECT_EQ(c->GetBanderas(), ControlModeloSoldado::kCabeza);
    EXPECT_EQ(c->GetAnguloCabeza(), 0x40000000);
    c->MiraPunto(true, &p);
    c->GiraCabeza(true, 5);
    EXPECT_FALSE(c->IsHuesoMiradaActivo());
    EXPECT_EQ(c->GetAnguloCabeza(), 0x40000000);

    c->SetMiradaBloqueada(false);
    c->GiraCabeza(true, 7);
    c->GiraCabeza(false, 0);
    EXPECT_FALSE(Marcado(*c, mirada));
    EXPECT_EQ(c->GetAnguloCabeza(), 0);
    EXPECT_EQ(c->GetBanderas(), 0u);
}

TEST(ControlModeloSoldado, RootModesExcludeEachOther)
{
    auto c = SoldadoIniciado();
    c->SetInclinacionCuerpo(0.25f, 0.5f);
    EXPECT_EQ(c->GetBanderas(), ControlModeloSoldado::kInclinacion);
    EXPECT_TRUE(Marcado(*c, 0));
    EXPECT_FLOAT_EQ(Junta(*c, 0).angulo[0], 0.5f);
    EXPECT_FLOAT_EQ(Junta(*c, 0).angulo[1], 0.25f);
    EXPECT_TRUE(Junta(*c, 0).flags & GEArticulacion::kReferencia);

    // A zero body turn ends the lean's override; the joint keeps its angles.
    c->SetGiroCuerpo(0.0f);
    EXPECT_EQ(c->GetBanderas(), 0u);
    EXPECT_FALSE(Marcado(*c, 0));
    EXPECT_FLOAT_EQ(Junta(*c, 0).angulo[0], 0.5f);

    c->SetGiroCuerpo(0.75f);
    EXPECT_EQ(c->GetBanderas(), ControlModeloSoldado::kGiroCuerpo);
    EXPECT_TRUE(Marcado(*c, 0));
    EXPECT_FLOAT_EQ(Junta(*c, 0).angulo[1], 0.75f);

    // A zero twist still drives bones 1 and 3 and ends the root's override.
    c->SetTorsion(0.0f, 0.0f);
    EXPECT_EQ(c->GetBanderas(), 0u);
    EXPECT_FALSE(Marcado(*c, 0));
    EXPECT_TRUE(Marcado(*c, 1));
    EXPECT_TRUE(Marcado(*c, 3));
    EXPECT_EQ(c->GetGiroCuerpo(), 0.0f);
    c->SetTorsion(0.5f, 0.125f);
    EXPECT_EQ(c->GetBanderas(), ControlModeloSoldado::kTorsion);
    EXPECT_FLOAT_EQ(Junta(*c, 1).angulo[1], 0.5f);
    EXPECT_FLOAT_EQ(Junta(*c, 3).angulo[1], 0.125f - 0.5f);
    EXPECT_FLOAT_EQ(c->GetTorsion()[1], 0.125f);
}

TEST(ControlModeloSoldado, AuxiliaryTurnsDriveTheArmBones)
{
    auto c = SoldadoIniciado();
    c->SetGirosAuxiliares(0.25f, 0.5f);
    struct {
        int32_t hueso;
        float z;
    } const kHuesos[] = {{14, 0.25f}, {17, -0.25f}, {7, 0.5f}, {11, -0.5f}};
    for (const auto& h : kHuesos) {
        EXPECT_TRUE(Marcado(*c, h.hueso)) << h.hueso;
        EXPECT_FLOAT_EQ(Junta(*c, h.hueso).angulo[2], h.z) << h.hueso;
        EXPECT_TRUE(Junta(*c, h.hueso).flags & GEArticulacion::kUsaZ) << h.hueso;
    }
    // Only those bones: no bit of a bone without a joint.
    EXPECT_EQ(c->GetControlSoldado()->mascara, (1u << 7) | (1u << 11) | (1u << 14) | (1u << 17));
    c->SetGirosAuxiliares(0.0f, 0.0f);
    EXPECT_EQ(c->GetControlSoldado()->mascara, 0u);
    EXPECT_EQ(c->GetBanderas(), ControlModeloSoldado::kAuxiliares) << "the bit is never cleared";
}

TEST(ControlModeloSoldado, RootOffsetCarrierAndRestart)
{
    auto c = SoldadoIniciado();
    c->SetGiroRaiz(0x40000000);
    EXPECT_EQ(Junta(*c, 0).angulo[2], 0.0f) << "no offset: the angle is only stored";
    const Vector3D d{3, 4, 5};
    c->SetDesplazamientoRaiz(nullptr);
    EXPECT_EQ(c->GetBanderas(), 0u);
    c->SetDesplazamientoRaiz(&d);
    EXPECT_EQ(Junta(*c, 0).conPivote, 1);
    EXPECT_EQ(Junta(*c, 0).pivote[2], 5.0f);
    EXPECT_EQ(Junta(*c, 0).angulo[2], 0.0f);
    c->SetGiroRaiz(0x40000000);
    EXPECT_FLOAT_EQ(Junta(*c, 0).angulo[2], kPi / 2);
    c->QuitaDesplazamientoRaiz();
    EXPECT_EQ(Junta(*c, 0).conPivote, 0);
    EXPECT_EQ(c->GetBanderas(), 0u);

    GEReferenciaControl portador;
    c->SetPadre(&portador);
    EXPECT_TRUE(c->TienePadre());
    c->QuitaPadre();
    EXPECT_FALSE(c->TienePadre());

    // A second start frees the first engine controller and zeroes the parameters.
    c->GiraCabeza(true, 99);
    c->SetInclinacionCuerpo(1, 1);
    const GEControlModelo* primero = c->GetControlMotor();
    EXPECT_EQ(c->Inicializa(nullptr), 0);
    EXPECT_NE(c->GetControlMotor(), nullptr);
    EXPECT_EQ(c->GetAnguloCabeza(), 0);
    EXPECT_EQ(c->GetInclinacionCuerpo()[0], 0.0f);
    EXPECT_EQ(c->GetControlSoldado()->mascara, 0u);
    (void)primero;
    c->Libera();
    EXPECT_EQ(c->GetControlMotor(), nullptr);
    EXPECT_FALSE(c->TienePadre());
}

// Each case drives a fresh controller; saved and loaded by keyword, the copy holds the same
// parameters and its rebuilt engine controller the same bones, angles and offsets.
TEST(ControlModeloSoldado, SurvivesSaveAndLoadByKeyword)
{
    const Vector3D p{1, 2, 3}, d{-4, 5.5f, 6};
    const std::function<void(ControlModelo3d&)> kCasos[] = {
        [](ControlModelo3d&) {},
        [&](ControlModelo3d& c) {
            c.MiraPunto(true, &p);
            c.GiraCabeza(true, INT32_MIN);
        },
        [](ControlModelo3d& c) { c.SetGiroCuerpo(-1.5f); },
        [](ControlModelo3d& c) { c.SetInclinacionCuerpo(0.1f, -0.2f); },
        [](ControlModelo3d& c) { c.SetTorsion(0.3f, 0.9f); },
        [](ControlModelo3d& c) { c.SetGirosAuxiliares(0.4f, -0.6f); },
        [&](ControlModelo3d& c) {
            c.SetDesplazamientoRaiz(&d);
            c.SetGiroRaiz(0x20000000);
            c.SetMiradaBloqueada(true);
        },
        [&](ControlModelo3d& c) {
            // Stored before the offset, applied only by the rebuild.
            c.SetGiroRaiz(0x10000000);
            c.SetDesplazamientoRaiz(&d);
        },
    };
    int caso = 0;
    for (const auto& prepara : kCasos) {
        SCOPED_TRACE(caso++);
        ControlModelo3d* original = CreaControlModelo("SOLDADO", nullptr);
        ASSERT_NE(original, nullptr);
        prepara(*original);
        const std::vector<uint8_t> bytes = Graba(original);
        ASSERT_EQ(bytes.size(), 4u + 7u + 1u + ControlModeloSoldado::kTamanoEstado);

        ControlModelo3d* copia = nullptr;
        ASSERT_EQ(Carga(bytes, copia), 0);
        ASSERT_NE(copia, nullptr);
        auto& a = static_cast<ControlModeloSoldado&>(*original);
        auto& b = static_cast<ControlModeloSoldado&>(*copia);
        EXPECT_TRUE(b.IsInicializado());
        EXPECT_EQ(a.GetBanderas(), b.GetBanderas());
        EXPECT_EQ(a.IsMiradaBloqueada(), b.IsMiradaBloqueada());
        EXPECT_EQ(a.GetPuntoMirada(), b.GetPuntoMirada());
        EXPECT_EQ(a.GetAnguloCabeza(), b.GetAnguloCabeza());
        EXPECT_EQ(a.GetGiroCuerpo(), b.GetGiroCuerpo());
        EXPECT_EQ(a.GetDesplazamientoRaiz(), b.GetDesplazamientoRaiz());
        EXPECT_EQ(a.GetGiroRaiz(), b.GetGiroRaiz());
        if (caso != 8) EsperaMismoMotor(*a.GetControlSoldado(), *b.GetControlSoldado());
        EXPECT_EQ(Graba(copia), bytes) << "a loaded controller saves the same bytes";
        if (caso == 8) {
            EXPECT_FLOAT_EQ(Junta(b, 0).angulo[2], RadianesDeBinario(0x10000000));
        }
        delete original;
        delete copia;
    }
}

TEST(ControlModeloSoldado, DamagedSavesFailCleanly)
{
    ControlModelo3d* c = CreaControlModelo("SOLDADO", nullptr);
    c->SetTorsion(1, 2);
    const std::vector<uint8_t> bytes = Graba(c);
    delete c;
    // Every cut short of the whole record fails and leaves no controller.
    for (uint32_t n = 1; n < bytes.size(); ++n) {
        ControlModelo3d* leido = CreaControlModelo("SOLDADO", nullptr);
        EXPECT_EQ(Carga(bytes, leido, n), 1) << n;
        EXPECT_EQ(leido, nullptr) << n;
    }
    struct {
        std::vector<uint8_t> bytes;
        int32_t resultado;
    } const kCasos[] = {
        {{0, 0, 0, 0}, 0},  // no controller
        {{5, 0, 0, 0, 'T', 'I', 'G', 'E', 'R', 1}, 1},  // a class not built
        {{7, 0, 0, 0, 's', 'o', 'l', 'd', 'a', 'd', 'o', 0}, 1},  // keywords are exact
        {{0, 1, 0, 0, 'S'}, 1},  // longer than any keyword
        {{0xFF, 0xFF, 0xFF, 0xFF}, 1},
    };
    for (const auto& k : kCasos) {
        ControlModelo3d* leido = nullptr;
        EXPECT_EQ(Carga(k.bytes, leido), k.resultado);
        EXPECT_EQ(leido, nullptr);
    }
}
