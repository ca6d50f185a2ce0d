// The cursor actions that point the character at another character: healing, telling a follower to
// wait or to follow, and distracting enemies (any of them, or by rank).
#include <cstring>
#include <set>
#include <utility>

#include "AccionesCursorPrueba.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Ordenes/AccionCursorCuraDistrae.h"
#include "data/Dificultad.h"

namespace {

using namespace prueba_acciones;

class ServiciosCura : public ServiciosPrueba {
public:
    std::map<const Bicho*, int32_t> rangos;
    std::map<const Bicho*, uint32_t> flags;

    int32_t GetRango(const Bicho* b) override { return rangos.count(b) ? rangos[b] : 0; }
    uint32_t GetFlagsBicho(const Bicho* b) override { return flags.count(b) ? flags[b] : 0; }
};

int32_t s_dificultad = 1;
int32_t Dificultad() { return s_dificultad; }
Bicho* s_perro = nullptr;
Bicho* BuscaPerro(const char* nombre, int32_t) { return std::strcmp(nombre, "BRUNDO") == 0 ? s_perro : nullptr; }

class CuraDistrae : public AccionesCursor {
protected:
    void SetUp() override
    {
        AccionesCursor::SetUp();
        PonServiciosAccionesCursor(&sv);
        PonFuncionDificultad(&Dificultad);
        s_dificultad = 1;
        p.bicho.SetBandoActual(BANDO_ALIADO);
    }
    void TearDown() override
    {
        VaciaPlantilla();
        s_perro = nullptr;
        PonFuncionDificultad(nullptr);
        AccionesCursor::TearDown();
    }
    // A character of the side, with that much of 100 life.
    void Herido(Bicho& b, int32_t bando, int32_t vida)
    {
        b.SetBandoDefinido(bando);
        b.SetVidaMaxima(100);
        b.SetVida(vida);
    }
    std::pair<int32_t, Orden> Apunta(AccionCursor& accion, Bicho* objetivo, int32_t evento = RATON_CLIC,
                                     int32_t poligono = 0)
    {
        const PuntoCursor punto = Punto(3, 3, 0, poligono, objetivo);
        const int32_t cursor = accion.GetCursor(punto, &p.bicho);
        accion.ProcesaRaton(Evento(evento, punto), &p.bicho);
        return {cursor, Enviada()};
    }

    ServiciosCura sv;
    Personaje p;
};

TEST_F(CuraDistrae, CurarSoloAQuienLeFaltaVida)
{
    AccionCursorCuraABicho cura;
    Bicho herido, lleno, llenoEnemigo, enemigo, chusma, muerto, perro, marcado;
    Herido(herido, BANDO_ALIADO, 10);
    Herido(lleno, BANDO_ALIADO, 100);
    Herido(llenoEnemigo, BANDO_ALEMAN, 100);
    Herido(enemigo, BANDO_ALEMAN, 10);
    Herido(chusma, BANDO_ALIADO, 10);
    chusma.SetTipoCompor(28, nullptr);
    Herido(muerto, BANDO_ALIADO, 0);
    Herido(perro, BANDO_ALIADO, 0);
    muerto.SetEstado(PALABRA_ENTIDAD, 0x1);
    perro.SetEstado(PALABRA_ENTIDAD, 0x20);
    s_perro = &perro;
    RellenaPlantilla(&BuscaPerro);
    ParametrosPersonaje parametrosMarcado;
    Herido(marcado, BANDO_ALIADO, 100);
    marcado.SetParametrosPersonaje(&parametrosMarcado);
    sv.flags[&marcado] = 0x1;
    const struct {
        const char* caso;
        Bicho* objetivo;
        int32_t dificultad;
        bool curaACualquiera;  // the healer's state bit 8
        int32_t curacion;  // the flagged character's healing state
        int32_t cursor, tipo;
    } casos[] = {
        {"a wounded character of the side", &herido, 1, false, 0, 76, V_CURA_A_BICHO},
        {"full life", &lleno, 1, false, 0, 77, V_VETE_A_PUNTO},
        {"full life, a healer of any side", &lleno, 1, true, 0, 77, V_VETE_A_PUNTO},
        {"full life, an enemy, a healer of any side", &llenoEnemigo, 0, true, 0, 77, V_VETE_A_PUNTO},
        {"a wounded enemy", &enemigo, 1, false, 0, 77, V_VETE_A_PUNTO},
        {"a wounded enemy, a healer of any side", &enemigo, 1, true, 0, 76, V_CURA_A_BICHO},
        {"a scripted ally", &chusma, 1, false, 0, 77, V_VETE_A_PUNTO},
        {"a dead character, normal", &muerto, 1, false, 0, 77, V_VETE_A_PUNTO},
        {"a dead character, hard", &muerto, 2, false, 0, 77, V_VETE_A_PUNTO},
        {"a dead character, easy", &muerto, 0, false, 0, 76, V_CURA_A_BICHO},
        {"the dead dog, hard", &perro, 2, false, 0, 76, V_CURA_A_BICHO},
        {"flagged, healing state 2", &marcado, 1, false, 2, 76, V_CURA_A_BICHO},
        {"flagged, healing state 1", &marcado, 1, false, 1, 77, V_VETE_A_PUNTO},
    };
    for (const auto& c : casos) {
        s_dificultad = c.dificultad;
        if (c.curaACualquiera) {
            p.bicho.PonEstado(PALABRA_CRIATURA, 1u << 8);
        } else {
            p.bicho.QuitaEstado(PALABRA_CRIATURA, 1u << 8);
        }
        parametrosMarcado.estadoCuracion = c.curacion;
        const auto [cursor, orden] = Apunta(cura, c.objetivo);
        EXPECT_EQ(cursor, c.cursor) << c.caso;
        EXPECT_EQ(orden.tipo, c.tipo) << c.caso;
    }
    marcado.SetParametrosPersonaje(nullptr);
    EXPECT_TRUE(cura.IsValidoSobreAliados());
    EXPECT_TRUE(cura.IsValidoEnChusma());
}

TEST_F(CuraDistrae, LosSeguidoresOyenHastaTrescientasDieciseisUnidades)
{
    AccionCursorMandaQueEspere espera;
    AccionCursorMandaQueTeSiga sigue;
    Bicho seguidor, otraEscena, noSeguidor;
    for (Bicho* b : {&seguidor, &otraEscena, &noSeguidor}) {
        b->SetEscenario(0);
        b->PonEstado(PALABRA_CRIATURA, 1u << 15);
    }
    noSeguidor.QuitaEstado(PALABRA_CRIATURA, 1u << 15);
    otraEscena.SetEscenario(1);
    p.bicho.PonPosicion({0, 0, 0});
    const struct {
        const char* caso;
        Bicho* objetivo;
        Vector3D posicion;
        int32_t cursorEspera, tipoEspera, cursorSigue, tipoSigue;
    } casos[] = {
        {"a follower 316 units away", &seguidor, {316, 0, 0}, 86, V_MANDA_QUE_ESPERE, 84, V_MANDA_QUE_TE_SIGA},
        {"316 units counting height", &seguidor, {0, 300, 99}, 86, V_MANDA_QUE_ESPERE, 84, V_MANDA_QUE_TE_SIGA},
        {"a follower 317 units away", &seguidor, {317, 0, 0}, 87, V_VETE_A_PUNTO, 85, V_VETE_A_PUNTO},
        {"a follower in another scene, close", &otraEscena, {1, 0, 0}, 87, V_VETE_A_PUNTO, 85, V_VETE_A_PUNTO},
        {"close but no follower", &noSeguidor, {1, 0, 0}, 87, V_VETE_A_PUNTO, 85, V_VETE_A_PUNTO},
    };
    for (const auto& c : casos) {
        c.objetivo->PonPosicion(c.posicion);
        const auto [cursorEspera, ordenEspera] = Apunta(espera, c.objetivo);
        EXPECT_EQ(cursorEspera, c.cursorEspera) << c.caso;
        EXPECT_EQ(ordenEspera.tipo, c.tipoEspera) << c.caso;
        const auto [cursorSigue, ordenSigue] = Apunta(sigue, c.objetivo);
        EXPECT_EQ(cursorSigue, c.cursorSigue) << c.caso;
        EXPECT_EQ(ordenSigue.tipo, c.tipoSigue) << c.caso;
    }
    // The strict right click: without a status record the command stays.
    Bicho sinRegistro;
    EXPECT_FALSE(espera.IsCancelablePorClicDerecho(&sinRegistro));
    EXPECT_TRUE(espera.IsCancelablePorClicDerecho(&p.bicho));
}

TEST_F(CuraDistrae, DistraerSegunElRango)
{
    AccionCursorDistraeSegunRango rango;
    AccionCursorDistraeABicho distrae;
    Bicho patrulla, script;
    patrulla.SetTipoCompor(8, nullptr);
    script.SetTipoCompor(30, nullptr);
    patrulla.SetEstado(PALABRA_COMPOR_1, 0x8);
    script.SetEstado(PALABRA_COMPOR_1, 0x8);
    const struct {
        const char* caso;
        Bicho* objetivo;
        int32_t rangoObjetivo, rangoPropio;
        bool valido;
    } casos[] = {
        {"a soldier distracts a patrol without rank", &patrulla, 0, 1, true},
        {"a soldier cannot distract a patrolling soldier", &patrulla, 1, 1, false},
        {"a corporal distracts a patrolling officer", &patrulla, 3, 2, true},
        {"an officer distracts any patrol", &patrulla, 3, 3, true},
        {"a character without rank, a scripted soldier without rank", &script, 0, 0, true},
        {"a scripted officer needs an officer", &script, 3, 2, false},
        {"a scripted officer, an officer", &script, 3, 3, true},
        {"a scripted soldier, a soldier", &script, 1, 1, true},
    };
    for (const auto& c : casos) {
        sv.rangos[c.objetivo] = c.rangoObjetivo;
        sv.rangos[&p.bicho] = c.rangoPropio;
        const auto [cursor, orden] = Apunta(rango, c.objetivo);
        EXPECT_EQ(cursor, c.valido ? 32 : 31) << c.caso;
        EXPECT_EQ(orden.tipo, c.valido ? V_DISTRAE_A_BICHO : V_VETE_A_PUNTO_DISTRAYENDO) << c.caso;
        // The plain action does not look at ranks.
        const auto [cursorSimple, ordenSimple] = Apunta(distrae, c.objetivo);
        EXPECT_EQ(cursorSimple, 33) << c.caso;
        EXPECT_EQ(ordenSimple.tipo, V_DISTRAE_A_BICHO) << c.caso;
    }
}

TEST_F(CuraDistrae, DistraerLoQueNoSePuedeVaAlPuntoYElClicDerecho)
{
    AccionCursorDistraeSegunRango rango;
    AccionCursorDistraeABicho distrae;
    Bicho roca;
    for (AccionCursor* accion : {static_cast<AccionCursor*>(&distrae), static_cast<AccionCursor*>(&rango)}) {
        const auto [cursor, orden] = Apunta(*accion, &roca, RATON_DOBLE_CLIC);
        EXPECT_EQ(orden.tipo, V_VETE_A_PUNTO_DISTRAYENDO);
        EXPECT_EQ(orden.correr, 1);
        EXPECT_EQ(orden.Get<ParametrosPunto>()->pos.x, 3.0f);
        const Orden sinSuelo = Apunta(*accion, nullptr, RATON_CLIC, -1).second;
        EXPECT_EQ(sinSuelo.tipo, V_VETE_A_PUNTO_DISTRAYENDO) << "also where no floor is hit";
        EXPECT_EQ(sinSuelo.Get<ParametrosPunto>()->pos.poligono, nullptr);
    }
    // The plain action stops a walk on a right click; the rank action always stops distracting.
    EXPECT_EQ(Apunta(distrae, nullptr, RATON_SUELTA_DERECHO).second.tipo, V_NULO);
    EXPECT_EQ(Apunta(rango, nullptr, RATON_SUELTA_DERECHO).second.tipo, V_DEJA_DE_DISTRAER);
    p.Palabra(PALABRA_ESTADO) = ESTADO_YENDO_A_PUNTO;
    EXPECT_EQ(Apunta(distrae, nullptr, RATON_SUELTA_DERECHO).second.tipo, V_DEJA_DE_IR);
    EXPECT_EQ(Apunta(rango, nullptr, RATON_SUELTA_DERECHO).second.tipo, V_DEJA_DE_DISTRAER);
    EXPECT_FALSE(distrae.IsCancelablePorClicDerecho(&p.bicho));
}

}  // namespace
