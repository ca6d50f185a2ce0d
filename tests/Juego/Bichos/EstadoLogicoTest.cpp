// The logical posture: the state table, names read from data, requested, confirmed and dropped
// changes with the owner's low-posture bit and posture-change byte, the weapon, wound and death
// animations each state chooses, heights, and the save record.
#include <gtest/gtest.h>

#include <vector>

#include "EngineGrafico/Objetos3D/GERelojMision.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Mapa/VolumenColision.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

class RelojFijo : public GERelojMision {
public:
    uint32_t GetTicks() const override { return ticks; }
    uint32_t ticks = 0;
};

class EstadoLogicoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(e.Inicializa(), 0);
        e.SetBicho(&dueno);
        auto* v = new Cilindro;
        v->altura = 44.0f;
        dueno.SetVolumenColision(v);
    }
    void TearDown() override { PonRelojMision(nullptr); }
    bool Baja() const { return dueno.IsEstado(PALABRA_ENTIDAD, ENTIDAD_POSTURA_BAJA); }

    Bicho dueno;
    Bicho ventana;
    EstadoLogico e;
};

TEST_F(EstadoLogicoTest, TheStateTable)
{
    const struct {
        int32_t indice;
        const char* nombre;
        int32_t altura;
        int32_t codigo;
        bool ventana;
    } filas[] = {
        {0, "NORMAL", 50, 1, false},
        {1, "ARRODILLADO", 35, 16, false},
        {2, "TUMBADO", 20, 17, false},
        {3, "VENTANA_ABAJO", 35, 18, true},
        {4, "VENTANA_LATERAL", 50, 19, true},
        {5, "AGACHADO", 20, 11, false},
        {6, "PARAPETADO_ABAJO", 35, 26, false},
        {7, "PARAPETADO_LATERAL", 50, 19, false},
        {8, "PARAPETADO_DE_PIE", 50, 29, false},
        {9, "MEDIA_ALTURA", 35, 12, false},
        {10, "VIGILANDO_VENTANA", 50, 38, true},
        {11, "BUSCANDO_EN_VENTANA", 50, 40, true},
        {12, "INVALIDO", -1, 44, false},
        {-1, "INVALIDO", -1, 44, false},
        {1000, "INVALIDO", -1, 44, false},
    };
    for (const auto& f : filas) {
        EXPECT_STREQ(EstadoLogico::GetNombre(f.indice), f.nombre) << f.indice;
        EXPECT_EQ(EstadoLogico::GetAlturaEstado(f.indice), f.altura) << f.indice;
        EXPECT_EQ(EstadoLogico::GetCodigoPostura(f.indice), f.codigo) << f.indice;
        EXPECT_EQ(EstadoLogico::IsEstadoVentana(f.indice), f.ventana) << f.indice;
        if (f.indice >= 0 && f.indice < NUM_ESTADOS_LOGICOS) EXPECT_EQ(EstadoLogico::GetIndice(f.nombre), f.indice);
    }
    EXPECT_EQ(EstadoLogico::GetIndice("INVALIDO"), -1);
    EXPECT_EQ(EstadoLogico::GetIndice("normal"), -1);
    EXPECT_EQ(EstadoLogico::GetIndice("Tumbado"), -1);
    EXPECT_EQ(EstadoLogico::GetIndice(nullptr), -1);
}

TEST_F(EstadoLogicoTest, ReadsANameFromData)
{
    FicheroDatosTexto f;
    const struct {
        const char* texto;
        bool directo;
        int32_t resultado;
        int32_t indice;
    } casos[] = {
        {"[ .ESTADO_LOGICO TUMBADO ]", false, 0, 2},
        {"[ .OTRO 1 ]", false, 0, 77},  // no child: the index is left as it was
        {"[ .ESTADO_LOGICO tumbado ]", false, 1, -1},
        {"[ .ESTADO_LOGICO INVALIDO ]", false, 1, -1},
        {"[ .ESTADO_LOGICO BUSCANDO_EN_VENTANA_Y_MAS_TEXTO_DETRAS ]", false, 1, -1},
        {"VIGILANDO_VENTANA", true, 0, 10},
    };
    for (const auto& c : casos) {
        ASSERT_EQ(f.LeeTexto(c.texto, nullptr), 0) << c.texto;
        int32_t indice = 77;
        EXPECT_EQ(EstadoLogico::Lee(f.GetRaiz(), indice, c.directo), c.resultado) << c.texto;
        EXPECT_EQ(indice, c.indice) << c.texto;
    }
    int32_t indice = 5;
    EXPECT_EQ(EstadoLogico::Lee(nullptr, indice, false), 0);
    EXPECT_EQ(indice, 5);
}

TEST_F(EstadoLogicoTest, ChangesKeepTheOwnersBitsInStep)
{
    // The low-posture bit after committing each state from a set bit and from a clear bit.
    const struct {
        int32_t estado;
        bool desdeBaja;
        bool desdeAlta;
    } filas[] = {{0, false, false}, {1, true, false},  {2, true, true},    {3, true, false},
                 {4, false, false}, {5, true, true},   {6, true, false},   {7, false, false},
                 {8, false, false}, {9, false, false}, {10, false, false}, {11, false, false}};
    for (const auto& f : filas) {
        for (bool baja : {true, false}) {
            if (baja) {
                dueno.PonEstado(PALABRA_ENTIDAD, ENTIDAD_POSTURA_BAJA);
            } else {
                dueno.QuitaEstado(PALABRA_ENTIDAD, ENTIDAD_POSTURA_BAJA);
            }
            ASSERT_EQ(e.SolicitaEstado(f.estado, &ventana), 0);
            EXPECT_EQ(dueno.GetCambioPostura(), 1);
            e.ConfirmaEstado();
            EXPECT_EQ(dueno.GetCambioPostura(), 0);
            EXPECT_EQ(Baja(), baja ? f.desdeBaja : f.desdeAlta) << f.estado;
            EXPECT_EQ(e.GetEstado(), f.estado);
            EXPECT_EQ(e.GetObjeto(), &ventana);
        }
    }
    // Dropping a request goes back to the current state and object.
    EXPECT_EQ(e.SetEstado(EL_TUMBADO, nullptr), &dueno);
    ASSERT_EQ(e.SolicitaEstado(EL_NORMAL, &ventana), 0);
    EXPECT_EQ(e.GetEstadoPendiente(), EL_NORMAL);
    e.AnulaEstado();
    EXPECT_EQ(e.GetEstadoPendiente(), EL_TUMBADO);
    EXPECT_EQ(e.GetObjetoPendiente(), nullptr);
    EXPECT_TRUE(Baja());
    EXPECT_EQ(dueno.GetCambioPostura(), 0);
    // -1, the index of an unknown name, is refused like any index outside 0..11.
    for (int32_t malo : {-1, 12, 44}) {
        EXPECT_EQ(e.SolicitaEstado(malo, &ventana), 1) << malo;
        e.SetEstado(malo, &ventana);
        EXPECT_EQ(e.GetEstado(), EL_TUMBADO) << malo;
        EXPECT_EQ(e.GetEstadoPendiente(), EL_TUMBADO) << malo;
        EXPECT_EQ(dueno.GetCambioPostura(), 0) << malo;
    }
}

TEST_F(EstadoLogicoTest, WeaponAnimationsByStateAndKind)
{
    const struct {
        int32_t estado;
        int32_t arma;
        int32_t desenfundar, disparar, enfundar;
        int32_t desenfundarV, dispararV, enfundarV;
    } filas[] = {
        {EL_NORMAL, 1, ANIM_DESENFUNDAR_Z, ANIM_DISPARAR_Z, ANIM_ENFUNDAR_Z, -1, -1, -1},
        {EL_NORMAL, 3, ANIM_DESENFUNDAR_PISTOLAS, ANIM_DISPARAR_PISTOLAS, ANIM_ENFUNDAR_PISTOLAS, -1, -1, -1},
        {EL_NORMAL, 11, ANIM_BUCEANDO_DESENFUNDAR_ARPON, ANIM_BUCEANDO_DISPARAR_ARPON, ANIM_BUCEANDO_ENFUNDAR_ARPON, -1,
         -1, -1},
        {EL_NORMAL, 13, -1, ANIM_LANZA_GRANADA, -1, -1, -1, -1},
        {EL_NORMAL, 0, -1, -1, -1, -1, -1, -1},
        {EL_NORMAL, 22, -1, -1, -1, -1, -1, -1},
        {EL_MEDIA_ALTURA, 5, ANIM_DESENFUNDAR_FUSIL, ANIM_DISPARAR_FUSIL, ANIM_ENFUNDAR_FUSIL, -1, -1, -1},
        {EL_ARRODILLADO, 2, ANIM_ARROD_APUNTAR_PISTOLA, ANIM_ARROD_DISPARAR_PISTOLA, ANIM_ARROD_ENFUNDAR_PISTOLA, -1,
         -1, -1},
        {EL_ARRODILLADO, 5, ANIM_DESENFUNDAR_FUSIL, ANIM_DISPARAR_FUSIL, ANIM_ENFUNDAR_FUSIL, -1, -1, -1},
        {EL_ARRODILLADO, 10, ANIM_ARROD_DESENFUNDAR_BAZOOKA, ANIM_ARROD_DISPARAR_BAZOOKA, ANIM_ARROD_ENFUNDAR_BAZOOKA,
         -1, -1, -1},
        {EL_ARRODILLADO, 20, ANIM_ARROD_DESENFUNDAR_BAZOOKA, ANIM_DISPARAR_BAZOOKA, ANIM_ARROD_ENFUNDAR_BAZOOKA, -1, -1,
         -1},
        {EL_ARRODILLADO, 12, -1, -1, -1, -1, -1, -1},
        {EL_TUMBADO, 4, ANIM_TUMBADO_APUNTAR_PISTOLA, ANIM_DISPARAR_PISTOLA, ANIM_ENFUNDAR_PISTOLA, -1, -1, -1},
        {EL_AGACHADO, 14, -1, ANIM_LANZA_GRANADA_EN_TIERRA, -1, -1, -1, -1},
        {EL_AGACHADO, 20, ANIM_DESENFUNDAR_BAZOOKA_EN_TIERRA, ANIM_DISPARAR_BAZOOKA_EN_TIERRA,
         ANIM_ENFUNDAR_BAZOOKA_EN_TIERRA, -1, -1, -1},
        {EL_PARAPETADO_DE_PIE, 17, ANIM_APO_ALT_APUNTAR_Z, ANIM_DISPARAR_Z, ANIM_APO_ALT_ENFUNDAR_Z, -1, -1, -1},
        {EL_PARAPETADO_DE_PIE, 5, ANIM_APO_ALT_APUNTAR_FUSIL, ANIM_APO_ALT_DISPARAR_FUSIL, ANIM_APO_ALT_ENFUNDAR_FUSIL,
         -1, -1, -1},
        {EL_PARAPETADO_ABAJO, 16, ANIM_PA_APUNTAR_FUSIL, ANIM_PA_DISPARAR_FUSIL, ANIM_PA_ENFUNDAR_FUSIL, -1, -1, -1},
        {EL_PARAPETADO_LATERAL, 4, ANIM_DESENFUNDAR_PISTOLA, ANIM_DISPARAR_PISTOLA, ANIM_ENFUNDAR_PISTOLA, -1, -1, -1},
        {EL_VENTANA_ABAJO, 10, ANIM_VENTANA_DESENFUNDAR_BAZOOKA, ANIM_VENTANA_DISPARAR_BAZOOKA,
         ANIM_VENTANA_ENFUNDAR_BAZOOKA, ANIM_VENTANA_DESENFUNDAR_BAZOOKA, ANIM_VENTANA_DISPARAR_BAZOOKA,
         ANIM_VENTANA_ENFUNDAR_BAZOOKA},
        {EL_VENTANA_LATERAL, 4, ANIM_DESENFUNDAR_PISTOLA, ANIM_DISPARAR_PISTOLA, ANIM_ENFUNDAR_PISTOLA,
         ANIM_VL_APUNTAR_PISTOLA, ANIM_VL_DISPARAR_PISTOLA, ANIM_VL_ENFUNDAR_PISTOLA},
        {EL_VENTANA_LATERAL, 8, ANIM_VL_APUNTAR_FUSIL, ANIM_VL_DISPARAR_FUSIL, ANIM_VL_ENFUNDAR_FUSIL,
         ANIM_VL_APUNTAR_FUSIL, ANIM_VL_DISPARAR_FUSIL, ANIM_VL_ENFUNDAR_FUSIL},
        {EL_VIGILANDO_VENTANA, 6, ANIM_VV_APUNTAR_PISTOLA, ANIM_VV_DISPARAR_PISTOLA, ANIM_VV_ENFUNDAR_PISTOLA,
         ANIM_VV_APUNTAR_PISTOLA, ANIM_VV_DISPARAR_PISTOLA, ANIM_VV_ENFUNDAR_PISTOLA},
        {EL_BUSCANDO_EN_VENTANA, 9, ANIM_DESENFUNDAR_FUSIL, ANIM_DISPARAR_FUSIL, ANIM_ENFUNDAR_FUSIL,
         ANIM_DESENFUNDAR_FUSIL, ANIM_DISPARAR_FUSIL, ANIM_ENFUNDAR_FUSIL},
    };
    for (const auto& f : filas) {
        e.SetEstado(f.estado, nullptr);
        e.SetTipoArma(f.arma);
        const std::vector<int32_t> esperadas = {f.desenfundar,  f.disparar,  f.enfundar,
                                                f.desenfundarV, f.dispararV, f.enfundarV};
        const std::vector<int32_t> dadas = {e.GetAnimDesenfundar(),     e.GetAnimDisparar(),
                                            e.GetAnimEnfundar(),        e.GetAnimDesenfundarVentana(),
                                            e.GetAnimDispararVentana(), e.GetAnimEnfundarVentana()};
        EXPECT_EQ(dadas, esperadas) << "state " << f.estado << ", weapon " << f.arma;
    }
}

TEST_F(EstadoLogicoTest, HeightsAndWindows)
{
    e.SetEstado(EL_MEDIA_ALTURA, nullptr);
    EXPECT_EQ(EstadoLogico::GetAlturaEstado(EL_MEDIA_ALTURA), 35);
    EXPECT_FLOAT_EQ(e.GetAltura(), 50.0f);
    EXPECT_FLOAT_EQ(EstadoLogico::GetAlturaEntidad(&e), 50.0f);
    e.SetEstado(EL_TUMBADO, nullptr);
    EXPECT_FLOAT_EQ(e.GetAlturaEntidad(), 20.0f);
    dueno.SetEstadoFisico(6);  // under water: its own height whatever the state
    EXPECT_FLOAT_EQ(e.GetAltura(), 44.0f);
    dueno.SetEstadoFisico(1);
    EXPECT_FLOAT_EQ(EstadoLogico::GetAlturaEntidad(nullptr), 0.0f);
    // The window of the window states only.
    for (int32_t s = 0; s < NUM_ESTADOS_LOGICOS; ++s) {
        e.SetEstado(s, &ventana);
        EXPECT_EQ(e.IsEnVentana(), s == 3 || s == 4 || s == 10 || s == 11) << s;
        EXPECT_EQ(e.GetVentana(), nullptr) << "the object has no behaviour";
        EXPECT_EQ(e.IsPosturaPropia(), s != 0 && s != 9 && s != 11) << s;
    }
}

TEST_F(EstadoLogicoTest, WoundAndDeathAnimations)
{
    const struct {
        int32_t estado;
        int32_t herido;
        int32_t muerte;
    } filas[] = {{1, ANIM_ARROD_HERIDO, ANIM_ARROD_MORIR},
                 {2, ANIM_TUMBADO_HERIDO, ANIM_TUMBADO_MORIR},
                 {3, ANIM_VA_HERIDO, ANIM_VA_MUERTO},
                 {4, ANIM_HERIDO, ANIM_MUERTO},
                 {5, ANIM_TUMBADO_HERIDO, ANIM_TUMBADO_MORIR},
                 {6, ANIM_HERIDO, ANIM_PA_MUERTO},
                 {7, ANIM_HERIDO, ANIM_MUERTO},
                 {8, ANIM_APO_ALT_HERIDO, ANIM_APO_ALT_MUERTO},
                 {9, ANIM_MA_HERIDO, ANIM_MA_MUERTO},
                 {10, ANIM_HERIDO, ANIM_VV_MUERTO}};
    for (const auto& f : filas) {
        e.SetEstado(f.estado, nullptr);
        EXPECT_EQ(e.GetAnimacionHerido(), f.herido) << f.estado;
        EXPECT_EQ(e.GetAnimacionMuerte(), f.muerte) << f.estado;
    }
    // Among three, an owner without any of them takes the last one tried: (t + 1) mod 3.
    RelojFijo reloj;
    PonRelojMision(&reloj);
    for (int32_t estado : {EL_NORMAL, EL_BUSCANDO_EN_VENTANA}) {
        e.SetEstado(estado, nullptr);
        EXPECT_EQ(e.GetAnimacionHerido(), ANIM_HERIDO);
        const int32_t porTick[] = {ANIM_MUERTO2, ANIM_MUERTO3, ANIM_MUERTO};
        for (uint32_t t = 0; t < 6; ++t) {
            reloj.ticks = t;
            EXPECT_EQ(e.GetAnimacionMuerte(), porTick[t % 3]) << t;
        }
    }
    // The still animation after each death, -1 for any other animation.
    const int32_t quietos[][2] = {{ANIM_ARROD_MORIR, ANIM_ARROD_MORIR_QUIETO},
                                  {ANIM_MUERTO3, ANIM_MUERTO3_QUIETO},
                                  {ANIM_MORIR_CUCHILLO_CUELLO, ANIM_MORIR_CUCHILLO_CUELLO_QUIETO},
                                  {ANIM_EXPLOSION_2, ANIM_EXPLOSION_2_QUIETO},
                                  {ANIM_VV_MUERTO, ANIM_VV_MUERTO_QUIETO},
                                  {ANIM_HERIDO, -1},
                                  {-1, -1}};
    for (const auto& q : quietos) EXPECT_EQ(EstadoLogico::GetAnimacionMuertoQuieto(q[0]), q[1]) << q[0];
}

TEST_F(EstadoLogicoTest, SaveRoundTripsAndRefusesBadStates)
{
    e.SetEstado(EL_VENTANA_LATERAL, nullptr);
    e.SolicitaEstado(EL_AGACHADO, nullptr);
    e.SetTipoArma(7);
    FlujoEscrituraMemoria w(64, 64);
    ASSERT_EQ(e.GrabaCarga(GRABA, &w, &dueno), 0);
    uint32_t n = 0;
    const uint8_t* p = w.GetDatos(n);
    const std::vector<uint8_t> bytes(p, p + n);
    auto carga = [&](EstadoLogico& c, const std::vector<uint8_t>& b, size_t largo, Bicho* poseedor) {
        FlujoLecturaMemoria r;
        r.SetDatos(b.data(), uint32_t(largo));
        return c.GrabaCarga(CARGA, &r, poseedor);
    };
    Bicho otro;
    EstadoLogico c;
    ASSERT_EQ(carga(c, bytes, bytes.size(), &otro), 0);
    EXPECT_TRUE(c.IsConfigurado());
    EXPECT_EQ(c.GetBicho(), &otro);
    EXPECT_EQ(c.GetEstado(), EL_VENTANA_LATERAL);
    EXPECT_EQ(c.GetEstadoPendiente(), EL_AGACHADO);
    EXPECT_EQ(c.GetTipoArma(), 7);
    EXPECT_EQ(otro.GetCambioPostura(), 1) << "the pending change is still pending";
    for (size_t largo = 1; largo < bytes.size(); ++largo) {
        EstadoLogico corto;
        EXPECT_NE(carga(corto, bytes, largo, &otro), 0) << largo;
    }
    // The states follow the configured byte and the owner's name (a 32-bit length, empty here).
    const size_t posEstado = 1 + 4 + 1;
    for (int32_t malo : {-1, 12}) {
        std::vector<uint8_t> b = bytes;
        for (int32_t i = 0; i < 4; ++i) b[posEstado + size_t(i)] = uint8_t(uint32_t(malo) >> (8 * i));
        EstadoLogico r;
        EXPECT_NE(carga(r, b, b.size(), &otro), 0) << malo;
    }
    EstadoLogico sin;
    FlujoEscrituraMemoria w2(8, 8);
    ASSERT_EQ(sin.GrabaCarga(GRABA, &w2, nullptr), 0);
    EXPECT_EQ(w2.GetLongitud(), 1u);
}

}  // namespace
