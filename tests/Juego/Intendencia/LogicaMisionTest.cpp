// The mission-type objects: the code table and the factory, the saved form of every type, and
// what each type does on a small world of characters and script groups that carry the names its
// mission uses.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "IntendenciaPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Intendencia/LogicaECL.h"
#include "Juego/Intendencia/LogicaQZ.h"
#include "Juego/Intendencia/LogicasMision.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Registros/Registros.h"
#include "Juego/Script/EntornoScript.h"
#include "Juego/Script/GrupoScript.h"
#include "Juego/Script/ListaGruposScript.h"
#include "Juego/Script/ServiciosScript.h"
#include "Juego/Script/TablaInstrucciones.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"

namespace {

using namespace prueba_intendencia;

constexpr uint32_t MUERTO = 0x1;

std::vector<uint8_t> Serializa(LogicaMision& l)
{
    FlujoEscrituraMemoria w(256, 256);
    EXPECT_EQ(l.Serializa(GRABA, &w), 0);
    uint32_t n = 0;
    const uint8_t* p = w.GetDatos(n);
    return std::vector<uint8_t>(p, p + n);
}

// 0 when the bytes load whole; 2 when some are left over.
int32_t Deserializa(LogicaMision& l, const std::vector<uint8_t>& b, size_t n)
{
    FlujoLecturaMemoria r;
    r.SetDatos(b.data(), uint32_t(n));
    const int32_t resultado = l.Serializa(CARGA, &r);
    return resultado == 0 && r.GetRestantes() != 0 ? 2 : resultado;
}

// ---- The code table and the factory ----------------------------------------------------------------

TEST(LogicaMisionTabla, CodesAreLookedUpWithoutCase)
{
    const struct {
        const char* codigo;
        int32_t numero;
    } casos[] = {
        {"NINGUNA", 0}, {"bu", 1},      {"Cz", 2}, {"HL", 3}, {"is", 4},           {"KW", 5},   {"PA", 6},
        {"PT", 7},      {"QZ", 8},      {"tk", 8}, {"SB", 9}, {"sb_nocturna", 10}, {"SH", 11},  {"ecl", 12},
        {"TU02", 13},   {"Versus", 14}, {"", -1},  {"Q", -1}, {"QZZ", -1},         {"SB_", -1},
    };
    for (const auto& c : casos) EXPECT_EQ(GetNumeroLogicaMision(c.codigo), c.numero) << c.codigo;
    EXPECT_EQ(GetNumeroLogicaMision(nullptr), -1);
    EXPECT_STREQ(GetCodigoLogicaMision(8), "QZ");
    EXPECT_EQ(GetCodigoLogicaMision(15), nullptr);
}

TEST(LogicaMisionTabla, TheFactoryMakesTheClassOfEveryNumberAndTheBaseOutsideTheTable)
{
    Intendencia duena;
    for (int32_t n = -2; n <= 20; ++n) {
        std::unique_ptr<LogicaMision> l = CreaObjetoLogicaMision(n, duena);
        ASSERT_NE(l, nullptr) << n;
        const int32_t esperado = n >= 0 && n < NUM_TIPOS_LOGICA_MISION ? n : LOGICA_NINGUNA;
        EXPECT_EQ(l->GetTipo(), esperado) << n;
        EXPECT_FALSE(l->IsConfigurada()) << n;
        EXPECT_FALSE(l->Consulta(n)) << n;
    }
    Intendencia i;
    EXPECT_NE(dynamic_cast<LogicaQZ*>(CreaObjetoLogicaMision(LOGICA_QZ, i).get()), nullptr);
    EXPECT_NE(dynamic_cast<LogicaECL*>(CreaObjetoLogicaMision(LOGICA_ECL, i).get()), nullptr);
    EXPECT_NE(dynamic_cast<LogicaVersus*>(CreaObjetoLogicaMision(LOGICA_VERSUS, i).get()), nullptr);
    EXPECT_NE(dynamic_cast<LogicaSBNocturna*>(CreaObjetoLogicaMision(LOGICA_SB_NOCTURNA, i).get()), nullptr);
}

// ---- The saved form --------------------------------------------------------------------------------

TEST(LogicaMisionGraba, AnUnconfiguredTypeSavesOneZeroByte)
{
    Intendencia duena;
    for (int32_t n = 0; n < NUM_TIPOS_LOGICA_MISION; ++n) {
        std::unique_ptr<LogicaMision> l = CreaObjetoLogicaMision(n, duena);
        EXPECT_EQ(Serializa(*l), std::vector<uint8_t>{0}) << n;
        // And it reads back unconfigured from that byte alone.
        std::unique_ptr<LogicaMision> copia = CreaObjetoLogicaMision(n, duena);
        EXPECT_EQ(Deserializa(*copia, {0}, 1), 0) << n;
        EXPECT_FALSE(copia->IsConfigurada()) << n;
    }
}

// The "LOCAL" text each type reads without failing (HL and IS fail only on their effect, which
// no world holds here; their saved form is the same).
struct LocalDeTipo {
    int32_t tipo;
    const char* local;
};
const LocalDeTipo kLocales[] = {
    {LOGICA_NINGUNA, "[ .MISION NINGUNA ]"},
    {LOGICA_BU, "[ .MISION BU .DEPURACION [ .ACTIVAR_INVASION_CON_EVU2 1 ] ]"},
    {LOGICA_CZ, "[ .MISION CZ ]"},
    {LOGICA_HL, "[ .MISION HL ]"},
    {LOGICA_IS, "[ .MISION IS .PILOTO_LANCHA PILOTO .ZONA_MANDAR_LANCHA Z .DEPURACION [ .ACTIVAR_HUIDA_CON_EVU4 1 ] ]"},
    {LOGICA_KW, "[ .MISION KW ]"},
    {LOGICA_PA, "[ .MISION PA ]"},
    {LOGICA_PT, "[ .MISION PT ]"},
    {LOGICA_QZ,
     "[ .MISION QZ .FLAG_CHUSMA_MUERTOS F1 .FLAG_CHUSMA_EN_ZONA_SALVACION F1 .FLAG_VIPS_EN_ZONA_SALVACION F1 "
     ".FLAG_MISION_CUMPLIDA F2 .ZONA_SALVACION Z .ZONA_NORTE Z .ZONA_HUIDA_NORTE Z .ZONA_HUIDA_SUR Z "
     ".ZONA_RESERVA_OLEADAS Z .ESC_NOHUYEN E .ESC_HUYEN_NORTE E .EVENTO_LANZAR_HUIDA_ALEMANES HUID "
     ".EVENTO_LANZAR_BRIEFING_INTERMEDIO BRIE .EVENTO_RADIO_TELK RTEL .EVENTO_RADIO_ALIADO RALI "
     ".GRUPO_HUIDA_NORTE NORTE .GRUPO_HUIDA_SUR SUR .TOKEN_TELK TELK .PORCENTAJE_CHUSMA_DEBE_SOBREVIVIR 50 "
     ".OLEADAS ( [ .GRUPO OLA1 .PORCENTAJE_MUERTOS_PARA_FINALIZAR 50 .EVENTO_PARA_INICIAR OLA1 "
     ".TANQUES ( [ .TOKEN TANQUE .EVENTO_ACTIVACION TANK .RETARDO_ACTIVACION 3 ] ) ] "
     "[ .GRUPO OLA2 .PORCENTAJE_MUERTOS_PARA_FINALIZAR 100 .EVENTO_PARA_INICIAR OLA2 .TIEMPO_FINALIZAR 9 ] ) "
     ".MAX_CANT_ALEMANES_VIVOS_FINAL_MISION 2 ]"},
    {LOGICA_SB, "[ .MISION SB ]"},
    {LOGICA_SB_NOCTURNA, "[ .MISION SB_NOCTURNA ]"},
    {LOGICA_SH, "[ .MISION SH ]"},
    {LOGICA_ECL, "[ .MISION ECL .NUM_VUELTAS 2 .RUTA ( ( 0 0 0 ) ( 1 0 1 ) ( 2 0 2 ) ) ]"},
    {LOGICA_TU02, "[ .MISION TU02 ]"},
    {LOGICA_VERSUS, "[ .MISION VERSUS ]"},
};

std::string Seccion(const char* local) { return std::string("[ .FLAGS ( F1 F2 ) .LOCAL ") + local + " ]"; }

TEST(LogicaMisionGraba, EveryConfiguredTypeLoadsToTheSameBytesAndEveryCutFails)
{
    for (const LocalDeTipo& c : kLocales) {
        IntendenciaLeida l(Seccion(c.local));
        ASSERT_EQ(l.resultado, 0) << c.local;
        LogicaMision& logica = *l.intendencia.GetLogica();
        ASSERT_EQ(logica.GetTipo(), c.tipo);
        l.intendencia.Actualiza();
        const std::vector<uint8_t> bytes = Serializa(logica);
        // The base object is never configured; every type is, and doubles the byte.
        const bool configurada = c.tipo != LOGICA_NINGUNA;
        ASSERT_EQ(bytes[0], configurada ? 1 : 0) << c.local;
        if (configurada) ASSERT_EQ(bytes[1], 1) << c.local;
        std::unique_ptr<LogicaMision> copia = CreaObjetoLogicaMision(c.tipo, l.intendencia);
        ASSERT_EQ(Deserializa(*copia, bytes, bytes.size()), 0) << c.local;
        EXPECT_EQ(copia->IsConfigurada(), configurada) << c.local;
        EXPECT_EQ(Serializa(*copia), bytes) << c.local;
        for (size_t n = 1; n < bytes.size(); ++n) {
            std::unique_ptr<LogicaMision> corta = CreaObjetoLogicaMision(c.tipo, l.intendencia);
            EXPECT_EQ(Deserializa(*corta, bytes, n), 1) << c.local << " cut at " << n;
            EXPECT_FALSE(corta->IsConfigurada()) << c.local << " cut at " << n;
        }
    }
}

TEST(LogicaMisionGraba, DamagedCountsAndMarksAreRefused)
{
    Intendencia duena;
    // The configured byte must be 0 or 1, and doubled.
    for (const std::vector<uint8_t>& b : {std::vector<uint8_t>{2}, std::vector<uint8_t>{1, 0}}) {
        std::unique_ptr<LogicaMision> l = CreaObjetoLogicaMision(LOGICA_KW, duena);
        EXPECT_EQ(Deserializa(*l, b, b.size()), 1);
        EXPECT_FALSE(l->IsConfigurada());
    }
    // A checkpoint count and a wave count far beyond the bytes present.
    const struct {
        int32_t tipo;
        size_t desplazamiento;  // where the count sits after the two configured bytes
    } casos[] = {{LOGICA_ECL, 2 + 12}, {LOGICA_QZ, 2 + 20 * 4 + 4 * 4 + 3 * 32 + 5}};
    for (const auto& c : casos) {
        IntendenciaLeida l(Seccion(kLocales[c.tipo].local));
        std::vector<uint8_t> bytes = Serializa(*l.intendencia.GetLogica());
        ASSERT_GT(bytes.size(), c.desplazamiento + 4);
        for (int k = 0; k < 4; ++k) bytes[c.desplazamiento + size_t(k)] = 0x7F;
        std::unique_ptr<LogicaMision> copia = CreaObjetoLogicaMision(c.tipo, l.intendencia);
        EXPECT_EQ(Deserializa(*copia, bytes, bytes.size()), 1) << c.tipo;
        EXPECT_FALSE(copia->IsConfigurada()) << c.tipo;
    }
}

// The type number sits at the end of the mission logic's saved form, before the object's block.
TEST(LogicaMisionGraba, ATypeNumberOutsideTheTableLoadsAsTheBaseObject)
{
    const struct {
        const char* caso;
        const char* seccion;
        bool configurada;
    } casos[] = {
        {"an unconfigured object", "[ ]", false},
        {"a configured one of its own", "[ .LOCAL [ .MISION KW ] ]", true},
    };
    for (const auto& c : casos) {
        IntendenciaLeida l(c.seccion);
        std::vector<uint8_t> bytes = Graba(l.intendencia);
        const size_t bloque = c.configurada ? 2 : 1;
        ASSERT_GE(bytes.size(), bloque + 4);
        const size_t tipo = bytes.size() - bloque - 4;
        bytes[tipo] = 20;
        bytes[tipo + 1] = bytes[tipo + 2] = bytes[tipo + 3] = 0;
        Intendencia copia;
        ASSERT_EQ(Carga(copia, bytes, bytes.size()), 0) << c.caso;
        ASSERT_NE(copia.GetLogica(), nullptr) << c.caso;
        EXPECT_EQ(copia.GetLogica()->GetTipo(), LOGICA_NINGUNA) << c.caso;
        EXPECT_EQ(copia.GetLogica()->IsConfigurada(), c.configurada) << c.caso;
    }
}

// ---- A world of named characters and script groups ------------------------------------------------

struct EntornoGrupos : EntornoScript {
    ListaGruposScript* lista = nullptr;
    std::vector<std::string> pantalla;
    ListaGruposScript* GetGruposScript() override { return lista; }
    void NotificaAplicacion(const char* texto) override { pantalla.push_back(texto ? texto : ""); }
};

class LogicaMisionMundo : public ::testing::Test {
protected:
    void SetUp() override
    {
        InicializaRegistrosClases();
        TablaInstrucciones::Ordena();
        mundo.SetEntidades(&EntidadesMundo::Instancia());
        anterior = g_Mundo;
        InstalacionJuego::PublicaMundo(&mundo);
        PonEntornoScript(&entorno);
        serviciosAnteriores = GetServiciosScript();
        PonServiciosScript(&GetServiciosGruposScript());
    }
    void TearDown() override
    {
        logica.reset();
        grupos.reset();
        PonEntornoScript(nullptr);
        PonServiciosScript(serviciosAnteriores);
        mundo.Libera();
        InstalacionJuego::PublicaMundo(anterior);
    }
    Bicho* Nuevo(const char* nombre, int32_t compor, const char* bando = "ALEMAN")
    {
        auto* b = new Bicho;
        EXPECT_EQ(b->Crea(nombre, bando, "", nullptr), 0);
        b->SetTipoCompor(compor, nullptr);
        EXPECT_TRUE(mundo.AnadeBicho(b));
        mundo.AplicaOperacionesListas();
        return b;
    }
    // Script groups of those names, each waiting for ever.
    void Grupos(const std::vector<std::string>& nombres)
    {
        std::string texto = "[ .LISTA_GRUPOS ( ";
        for (const std::string& n : nombres)
            texto += "[ .NOMBRE " + n + " .SCRIPT_DE_GRUPO [ .ORDENES ( ! ESPERAR_INFINITO ) ] ] ";
        texto += ") ]";
        ficherosGrupos.push_back(std::make_unique<FicheroDatosTexto>());
        ASSERT_EQ(ficherosGrupos.back()->LeeTexto(texto.c_str(), nullptr), 0);
        grupos = std::make_unique<ListaGruposScript>();
        ASSERT_EQ(grupos->Carga(ficherosGrupos.back()->GetRaiz()), 0);
        entorno.lista = grupos.get();
    }
    GrupoScript* Grupo(const char* nombre) const { return grupos->BuscaGrupo(nombre, nullptr); }
    // The mission logic of the section; the events named in `eventos` are special events that
    // fire once, so that whether they were raised can be read.
    Intendencia& Lee(const std::string& local, const std::string& eventos, const std::string& flags = "F1 F2")
    {
        std::string especiales;
        for (size_t i = 0; i + 4 <= eventos.size(); i += 5)
            especiales += "[ .EVENTO " + eventos.substr(i, 4) + " .REPETIR 0 ] ";
        logica = std::make_unique<IntendenciaLeida>("[ .FLAGS ( " + flags + " ) .EVENTOS [ .ESPECIALES ( " +
                                                    especiales + ") ] .LOCAL " + local + " ]");
        EXPECT_EQ(logica->resultado, 0);
        return logica->intendencia;
    }
    bool Lanzado(const char* evento) const
    {
        const EventosMision* e = logica->intendencia.GetEventos();
        for (int32_t i = 0; i < e->GetNumEspeciales(); ++i)
            if (e->GetEspecial(i)->codigo == Codigo(evento)) return e->GetEspecial(i)->disparado != 0;
        ADD_FAILURE() << evento << " is not watched";
        return false;
    }
    void Lanza(const char* evento) { logica->intendencia.LanzaEvento(Codigo(evento)); }
    // The answer of a type's read of a "LOCAL" text (the mission logic ignores it), read by a new
    // object of the type owned by the current mission logic.
    int32_t LeeLocal(int32_t tipo, const std::string& local)
    {
        FicheroDatosTexto f;
        EXPECT_EQ(f.LeeTexto(local.c_str(), nullptr), 0) << local;
        return CreaObjetoLogicaMision(tipo, logica->intendencia)->Lee(f.GetRaiz());
    }
    uint8_t Flag(const char* nombre) const
    {
        const FlagsIntendencia& f = *logica->intendencia.GetFlags();
        return f.GetValor(f.GetIndiceFlag(nombre));
    }
    void Mata(Bicho* b)
    {
        b->PonEstado(PALABRA_ENTIDAD, MUERTO);
        logica->intendencia.NotificaMuerteBicho(b);
    }
    template <class T>
    T& Objeto()
    {
        T* t = dynamic_cast<T*>(logica->intendencia.GetLogica());
        EXPECT_NE(t, nullptr);
        return *t;
    }

    Mundo mundo;
    Mundo* anterior = nullptr;
    EntornoGrupos entorno;
    ServiciosScript* serviciosAnteriores = nullptr;
    std::vector<std::unique_ptr<FicheroDatosTexto>> ficherosGrupos;
    std::unique_ptr<ListaGruposScript> grupos;
    std::unique_ptr<IntendenciaLeida> logica;
};

TEST_F(LogicaMisionMundo, MissionEventsReachTheTypeAndTheBaseIgnoresThem)
{
    // The base object hears every event and does nothing; SH answers "LZE0".
    Lee("[ .MISION NINGUNA ]", "QUJA");
    Lanza("LZE0");
    EXPECT_FALSE(Lanzado("QUJA"));
    Lee("[ .MISION SH ]", "QUJA");
    Lanza("LZE0");
    EXPECT_TRUE(Lanzado("QUJA"));
}

TEST_F(LogicaMisionMundo, ZeroFightersWithEmptyZonesRaiseQujaAtOnceAndJallCountsDown)
{
    Nuevo("JAPO1", LOGICA_COMPOR_SOLDADO);
    Grupos({"GRUPO_JAPOS_IZQ_ZERO0", "GRUPO_JAPOS_DER_ZERO0"});
    Lee("[ .MISION SH ]", "QUJA SAJA");
    Lanza("LZE0");
    EXPECT_TRUE(Lanzado("QUJA"));
    EXPECT_FALSE(Lanzado("SAJA"));
    EXPECT_EQ(Objeto<LogicaSH>().japoneses, 0);
    EXPECT_EQ(Grupo("GRUPO_JAPOS_IZQ_ZERO0")->GetMiembros().GetCuenta(), 0);
    // Two soldiers sent; the first "JALL" leaves one, the second raises "QUJA".
    Lee("[ .MISION SH ]", "QUJA");
    Objeto<LogicaSH>().japoneses = 2;
    Lanza("JALL");
    EXPECT_FALSE(Lanzado("QUJA"));
    Lanza("JALL");
    EXPECT_TRUE(Lanzado("QUJA"));
}

TEST_F(LogicaMisionMundo, TheInvasionMovesOnlyFreeLivingSoldiersOnce)
{
    Bicho* libre = Nuevo("LIBRE", LOGICA_COMPOR_SOLDADO);
    Bicho* muerto = Nuevo("MUERTO", LOGICA_COMPOR_SOLDADO);
    muerto->PonEstado(PALABRA_ENTIDAD, MUERTO);
    Bicho* agrupado = Nuevo("AGRUPADO", LOGICA_COMPOR_SOLDADO);
    Bicho* civil = Nuevo("CIVIL", LOGICA_COMPOR_CIVIL);
    const struct {
        const char* caso;
        const char* local;
        const char* evento;
        bool lanzada;
    } casos[] = {
        {"IINV", "[ .MISION BU ]", "IINV", true},
        {"EVU2 without its switch", "[ .MISION BU ]", "EVU2", false},
        {"EVU2 with its switch", "[ .MISION BU .DEPURACION [ .ACTIVAR_INVASION_CON_EVU2 1 ] ]", "EVU2", true},
    };
    for (const auto& c : casos) {
        Grupos({"INVASION_BICHOS_SUELTOS", "GUARDIA"});
        Grupo("GUARDIA")->AnadeMiembro(agrupado);
        Intendencia& i = Lee(c.local, "IIBS");
        Lanza(c.evento);
        i.Actualiza();
        EXPECT_EQ(Lanzado("IIBS"), c.lanzada) << c.caso;
        const GrupoScript* sueltos = Grupo("INVASION_BICHOS_SUELTOS");
        EXPECT_EQ(sueltos->ContieneBicho(libre), c.lanzada) << c.caso;
        EXPECT_FALSE(sueltos->ContieneBicho(muerto)) << c.caso;
        EXPECT_FALSE(sueltos->ContieneBicho(agrupado)) << c.caso;
        EXPECT_FALSE(sueltos->ContieneBicho(civil)) << c.caso;
        EXPECT_EQ(Objeto<LogicaBU>().iniciada, c.lanzada ? 1 : 0) << c.caso;
        // The statistics stopped counting silent takedowns and counted the gagged.
        EXPECT_EQ(i.GetEstadisticas()->GetAmordazados(), c.lanzada ? 0 : -1) << c.caso;
    }
}

TEST_F(LogicaMisionMundo, ADocumentRaisesItsEventTheFirstTimeOnly)
{
    Bicho* mapa = Nuevo("doc_map", LOGICA_COMPOR_DOCUMENTO);
    Bicho* otro = Nuevo("DOC_REF", LOGICA_COMPOR_SOLDADO);
    Bicho* mochila = Nuevo("MOCHILA", 0);
    Intendencia& i = Lee("[ .MISION CZ ]", "DOCM DOCR");
    EXPECT_FALSE(i.NotificaObjetoMetido(otro, mochila));
    EXPECT_FALSE(Lanzado("DOCR"));
    EXPECT_TRUE(i.NotificaObjetoMetido(mapa, mochila));
    EXPECT_TRUE(Lanzado("DOCM"));
    EXPECT_FALSE(i.NotificaObjetoMetido(mapa, mochila));
    EXPECT_EQ(Objeto<LogicaCZ>().documentos[1].cogido, 1);
}

TEST_F(LogicaMisionMundo, TheSubmarineLeavesOnSuac)
{
    Bicho* proa = Nuevo("AMETRALLADORA_SUB_PROA", 0);
    proa->SetVisible(1);
    Lee("[ .MISION SB ]", "ABSU");
    Lanza("SUAC");
    EXPECT_TRUE(Lanzado("ABSU"));
    EXPECT_EQ(proa->GetVisible(), 0);
    EXPECT_EQ(entorno.pantalla, std::vector<std::string>{"SUBMARINO_ZARPANDO"});
}

TEST_F(LogicaMisionMundo, TheAircraftTypesFailTheirReadWithoutTheirEffectAndIgnoreItsEvents)
{
    const struct {
        int32_t tipo;
        const char* local;
    } casos[] = {{LOGICA_HL, "[ .MISION HL ]"}, {LOGICA_IS, "[ .MISION IS .PILOTO_LANCHA P .ZONA_MANDAR_LANCHA Z ]"}};
    for (const auto& c : casos) {
        Intendencia& i = Lee(c.local, "");
        // The read fails on the effect, which nothing here can make; the mission still loads, and
        // the events find no effect to start.
        EXPECT_TRUE(i.IsCargada()) << c.local;
        EXPECT_EQ(i.GetLogica()->GetTipo(), c.tipo);
        EXPECT_EQ(LeeLocal(c.tipo, c.local), 1) << c.local;
        Lanza("TOCO");
        Lanza("CHAC");
    }
    EXPECT_EQ(Objeto<LogicaIS>().estado, LogicaIS::ESPERANDO_AVION_HUIDO);
    EXPECT_EQ(entorno.pantalla, (std::vector<std::string>{"AVION_HA_TERMINADO", "MSG_HIDROAVION_SE_HA_IDO"}));
    // The flying boat's read needs its pilot and its zone, and a pilot name that fits.
    Lee("[ .MISION NINGUNA ]", "");
    for (const char* local :
         {"[ .MISION IS .ZONA_MANDAR_LANCHA Z ]", "[ .MISION IS .PILOTO_LANCHA P ]",
          "[ .MISION IS .PILOTO_LANCHA UN_PILOTO_DE_MAS_DE_TREINTA_Y_UNA_LETRAS .ZONA_MANDAR_LANCHA Z ]"})
        EXPECT_EQ(LeeLocal(LOGICA_IS, local), 1) << local;
}

TEST_F(LogicaMisionMundo, TheBoatPilotIsSentOnlyToPlacesInItsZone)
{
    Bicho* piloto = Nuevo("PILOTO", LOGICA_COMPOR_SOLDADO);
    Intendencia& i = Lee("[ .MISION IS .PILOTO_LANCHA PILOTO .ZONA_MANDAR_LANCHA Z ]", "");
    i.Actualiza();
    auto& is = Objeto<LogicaIS>();
    EXPECT_EQ(is.piloto.Get(), piloto);
    PoligonoMapa p;
    PosMundo lugar{1.0f, 2.0f, 3.0f, &p};
    // No map zone "Z" exists: no place lies in it.
    EXPECT_FALSE(i.NotificaEvento(nullptr, &lugar));
    EXPECT_FALSE(i.NotificaEvento(nullptr, nullptr));
    EXPECT_STREQ(LogicaIS::GetNombreEstado(1), "ESPERANDO_AVION_HUIDO");
    EXPECT_STREQ(LogicaIS::GetNombreEstado(7), "ESTADO_DESCONOCIDO");
}

TEST_F(LogicaMisionMundo, TheFailureEventArmsEndTwelve)
{
    Intendencia& i = Lee("[ .MISION TU02 ]", "");
    const FinMision& fin = *i.GetFin();
    const int32_t fila = FinMision::GetFilaCodigo(12);
    EXPECT_FALSE(fin.GetSituacion(fila).disparada);
    Lanza("ALMU");
    EXPECT_TRUE(fin.GetSituacion(fila).disparada);
}

TEST_F(LogicaMisionMundo, VersusOutsideANetworkGameEndsElevenForTheAlliesAndTenForTheGermans)
{
    Bicho* aliado = Nuevo("ALIADO", 0, "ALIADO");
    Bicho* aleman = Nuevo("ALEMAN", 0, "ALEMAN");
    Nuevo("NEUTRO", 0, "NEUTRAL");
    const struct {
        const char* caso;
        bool mataAliado, mataAleman;
        int32_t situacion;
    } casos[] = {
        {"both sides stand", false, false, 0},
        {"the allies wiped out", true, false, 11},
        {"the Germans wiped out", false, true, 10},
        {"both: the Germans' end wins", true, true, 10},
    };
    for (const auto& c : casos) {
        aliado->QuitaEstado(PALABRA_ENTIDAD, MUERTO);
        aleman->QuitaEstado(PALABRA_ENTIDAD, MUERTO);
        Intendencia& i = Lee("[ .MISION VERSUS ]", "");
        i.Actualiza();
        auto& v = Objeto<LogicaVersus>();
        EXPECT_EQ(v.aliados.GetNumMiembros(), 1) << c.caso;
        EXPECT_EQ(v.alemanes.GetNumMiembros(), 1) << c.caso;
        if (c.mataAliado) Mata(aliado);
        if (c.mataAleman) Mata(aleman);
        i.Actualiza();
        EXPECT_EQ(v.GetSituacion(), c.situacion) << c.caso;
        EXPECT_EQ(v.situacion, c.situacion) << c.caso;
        if (c.situacion) EXPECT_TRUE(i.GetFin()->GetSituacion(FinMision::GetFilaCodigo(c.situacion)).disparada);
    }
}

// ---- The boat race ---------------------------------------------------------------------------------

TEST_F(LogicaMisionMundo, TheBoatLeavesTheRouteAndComesBackByTheSamePolygons)
{
    Bicho* lancha = Nuevo("LANCHA", 0);
    PoligonoMapa a, b, c, x, y;
    lancha->SetPoligono(&a);
    Intendencia& i = Lee("[ .MISION ECL .NUM_VUELTAS 1 .RUTA ( ( 0 0 0 ) ( 1 0 1 ) ( 2 0 2 ) ) ]", "INTI CACO");
    i.Actualiza();
    auto& ecl = Objeto<LogicaECL>();
    // No scenario "EXTERIOR" here: the checkpoints are the three polygons.
    ASSERT_EQ(ecl.controles.size(), 3u);
    ecl.controles = {&a, &b, &c};
    ecl.estado = LogicaECL::EC_COMENZANDO_CARRERA;
    i.Actualiza();
    EXPECT_EQ(ecl.estado, LogicaECL::EC_SIGUIENDO_RUTA_CORRECTA);
    EXPECT_TRUE(Lanzado("INTI"));
    const struct {
        PoligonoMapa* poligono;
        int32_t estado;
        size_t rastro;
    } pasos[] = {
        {&b, LogicaECL::EC_SIGUIENDO_RUTA_CORRECTA, 0},
        {&x, LogicaECL::EC_SIGUIENDO_RUTA_ERRONEA, 1},
        {&y, LogicaECL::EC_SIGUIENDO_RUTA_ERRONEA, 2},
        {&y, LogicaECL::EC_SIGUIENDO_RUTA_ERRONEA, 2},  // no move: nothing changes
        {&x, LogicaECL::EC_SIGUIENDO_RUTA_ERRONEA, 1},
        {&b, LogicaECL::EC_SIGUIENDO_RUTA_CORRECTA, 0},  // back on the route
        {&c, LogicaECL::EC_SIGUIENDO_RUTA_CORRECTA, 0},
        {&a, LogicaECL::EC_CARRERA_COMPLETADA, 0},  // the start line: one lap, the race run
    };
    int n = 0;
    for (const auto& p : pasos) {
        lancha->SetPoligono(p.poligono);
        i.Actualiza();
        EXPECT_EQ(ecl.estado, p.estado) << "step " << n;
        EXPECT_EQ(ecl.rastro.size(), p.rastro) << "step " << n;
        ++n;
    }
    EXPECT_EQ(ecl.vueltas, 1);
    EXPECT_TRUE(Lanzado("CACO"));
    // Time out after the race: nothing.
    Lanza("TIAG");
    EXPECT_EQ(ecl.estado, LogicaECL::EC_CARRERA_COMPLETADA);
    EXPECT_EQ(Flag("FL_TIEMPO_AGOTADO"), 0);
}

TEST_F(LogicaMisionMundo, TheRaceTimedOutFailsAndAShortRouteFailsTheRead)
{
    Intendencia& i = Lee("[ .MISION ECL .NUM_VUELTAS 1 .RUTA ( ( 0 0 0 ) ( 1 0 1 ) ) ]", "", "FL_TIEMPO_AGOTADO");
    Lanza("TIAG");
    EXPECT_EQ(Objeto<LogicaECL>().estado, LogicaECL::EC_CARRERA_FRACASADA);
    EXPECT_EQ(Flag("FL_TIEMPO_AGOTADO"), 1);
    EXPECT_TRUE(i.GetFin()->GetSituacion(FinMision::GetFilaCodigo(12)).disparada);
    for (const char* local :
         {"[ .MISION ECL .NUM_VUELTAS 1 .RUTA ( ( 0 0 0 ) ) ]", "[ .MISION ECL .RUTA ( ( 0 0 0 ) ( 1 0 1 ) ) ]",
          "[ .MISION ECL .NUM_VUELTAS 1 .RUTA ( ( 0 0 0 ) ( 1 0 ) ) ]"}) {
        Intendencia& otra = Lee(local, "");
        EXPECT_EQ(LeeLocal(LOGICA_ECL, local), 1) << local;
        // The first tick and the ticks do nothing without checkpoints.
        otra.Actualiza();
        otra.Actualiza();
    }
    EXPECT_STREQ(LogicaECL::GetNombreEstado(9), "N.P.I. DE LA CADENA ASOCIADA");
}

// ---- The invasion ----------------------------------------------------------------------------------

// The invasion's keys with the waves given.
std::string LocalQZ(const std::string& oleadas, const std::string& depuracion = "")
{
    return "[ .MISION QZ .FLAG_CHUSMA_MUERTOS MUERTOS .FLAG_CHUSMA_EN_ZONA_SALVACION F1 .FLAG_VIPS_EN_ZONA_SALVACION "
           "F1 "
           ".FLAG_MISION_CUMPLIDA CUMPLIDA .ZONA_SALVACION Z .ZONA_NORTE Z .ZONA_HUIDA_NORTE Z .ZONA_HUIDA_SUR Z "
           ".ZONA_RESERVA_OLEADAS Z .ESC_NOHUYEN E .ESC_HUYEN_NORTE E .EVENTO_LANZAR_HUIDA_ALEMANES HUID "
           ".EVENTO_LANZAR_BRIEFING_INTERMEDIO BRIE .EVENTO_RADIO_TELK RTEL .EVENTO_RADIO_ALIADO RALI "
           ".GRUPO_HUIDA_NORTE NORTE .GRUPO_HUIDA_SUR SUR .TOKEN_TELK TELK .PORCENTAJE_CHUSMA_DEBE_SOBREVIVIR 50 "
           ".OLEADAS ( " +
           oleadas + " ) .MAX_CANT_ALEMANES_VIVOS_FINAL_MISION 0 " + depuracion + " ]";
}
const char* const kFlagsQZ = "F1 MUERTOS CUMPLIDA FL_CHICHINABOS_CONSEGUIDOS";

TEST_F(LogicaMisionMundo, TenCiviliansAtFiftyPercentSetTheFlagAtFive)
{
    std::vector<Bicho*> civiles;
    for (int k = 0; k < 10; ++k) civiles.push_back(Nuevo(("CIVIL" + std::to_string(k)).c_str(), LOGICA_COMPOR_CIVIL));
    Nuevo("TELK", LOGICA_COMPOR_CIVIL);  // the one to rescue is no civilian of the count
    Intendencia& i = Lee(LocalQZ(""), "", kFlagsQZ);
    i.Actualiza();
    ASSERT_EQ(Objeto<LogicaQZ>().civiles.GetNumMiembros(), 10);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(Flag("MUERTOS"), 0) << k << " dead";
        Mata(civiles[size_t(k)]);
        i.Actualiza();
    }
    EXPECT_EQ(Flag("MUERTOS"), 1) << "five alive";
}

TEST_F(LogicaMisionMundo, WavesEndOnTheirTimerTheirDeadOrTheirTanks)
{
    Bicho* n1 = Nuevo("N1", LOGICA_COMPOR_SOLDADO);
    Bicho* n2 = Nuevo("N2", LOGICA_COMPOR_SOLDADO);
    Bicho* tanque = Nuevo("TANQUE", LOGICA_COMPOR_SOLDADO);
    Bicho* parado = Nuevo("PARADO", LOGICA_COMPOR_SOLDADO);
    parado->PonEstado(PALABRA_ENTIDAD, MUERTO);
    Grupos({"NORTE", "SUR", "OLA1", "OLA2", "OLA3"});
    Grupo("NORTE")->AnadeMiembro(n1);
    Grupo("NORTE")->AnadeMiembro(n2);
    // Wave 1 takes the north group's two members; its timer is 0, so it ends at its first tick
    // whoever stands. Wave 2: no limit (timer -1), no tanks and an empty group: nothing keeps it
    // going. Wave 3: a tank that fires its event after two ticks and one with delay 0 that never
    // does; it goes on while the tank lives.
    Intendencia& i = Lee(
        LocalQZ("[ .GRUPO OLA1 .PORCENTAJE_MUERTOS_PARA_FINALIZAR 50 .EVENTO_PARA_INICIAR INI1 .TIEMPO_FINALIZAR 0 ] "
                "[ .GRUPO OLA2 .PORCENTAJE_MUERTOS_PARA_FINALIZAR 50 .EVENTO_PARA_INICIAR INI2 ] "
                "[ .GRUPO OLA3 .PORCENTAJE_MUERTOS_PARA_FINALIZAR 0 .EVENTO_PARA_INICIAR INI3 .TANQUES ( "
                "[ .TOKEN TANQUE .EVENTO_ACTIVACION TAN1 .RETARDO_ACTIVACION 2 ] "
                "[ .TOKEN PARADO .EVENTO_ACTIVACION TAN0 .RETARDO_ACTIVACION 0 ] ) ]"),
        "INI1 INI2 INI3 TAN1 TAN0 TOCO", kFlagsQZ);
    i.Actualiza();
    auto& qz = Objeto<LogicaQZ>();
    ASSERT_EQ(qz.oleadas.size(), 3u);
    EXPECT_EQ(qz.oleadas[0].tiempo, 0);
    EXPECT_EQ(qz.oleadas[1].tiempo, -1);
    // Past the escape, the allied radio heard.
    qz.estado = LogicaQZ::ESPERANDO_ACTIVAR_OLEADAS;
    Lanza("RALI");
    EXPECT_EQ(qz.radioAliado, 1);
    i.Actualiza();
    EXPECT_EQ(qz.estado, LogicaQZ::ESPERANDO_FIN_OLEADAS_INVASION);
    EXPECT_TRUE(Lanzado("INI1"));
    EXPECT_EQ(i.GetInterruptor(qz.interruptorLanzada), 1);
    EXPECT_EQ(Grupo("OLA1")->GetMiembros().GetCuenta(), 2);
    // The first wave's timer was 0: it ends at once and the second starts.
    i.Actualiza();
    EXPECT_EQ(qz.oleadaActual, 1);
    EXPECT_TRUE(Lanzado("INI2"));
    EXPECT_EQ(qz.temporizador, -1);
    EXPECT_EQ(qz.oleadas[1].quedanVivos, 0);  // its group is still empty
    // Wave 2's group is empty: nothing keeps it going, and the third starts.
    i.Actualiza();
    EXPECT_EQ(qz.oleadaActual, 2);
    EXPECT_TRUE(Lanzado("INI3"));
    i.Actualiza();
    EXPECT_FALSE(Lanzado("TAN1"));
    i.Actualiza();
    EXPECT_TRUE(Lanzado("TAN1"));
    EXPECT_FALSE(Lanzado("TAN0"));
    for (int k = 0; k < 5; ++k) i.Actualiza();
    EXPECT_EQ(qz.estado, LogicaQZ::ESPERANDO_FIN_OLEADAS_INVASION) << "the tank lives";
    EXPECT_FALSE(Lanzado("TAN0"));
    Mata(tanque);
    i.Actualiza();
    EXPECT_EQ(qz.estado, LogicaQZ::ESPERANDO_ANIQUILACION_ALEMANES_RESTANTES);
}

TEST_F(LogicaMisionMundo, AWaveGoesOnUntilEnoughOfItsGroupHasFallen)
{
    Bicho* a = Nuevo("A", LOGICA_COMPOR_SOLDADO);
    Bicho* b = Nuevo("B", LOGICA_COMPOR_SOLDADO);
    Grupos({"NORTE", "SUR", "OLA"});
    Intendencia& i = Lee(LocalQZ("[ .GRUPO OLA .PORCENTAJE_MUERTOS_PARA_FINALIZAR 50 .EVENTO_PARA_INICIAR INI1 ]"),
                         "INI1", kFlagsQZ);
    i.Actualiza();
    Grupo("NORTE")->AnadeMiembro(a);
    Grupo("NORTE")->AnadeMiembro(b);
    auto& qz = Objeto<LogicaQZ>();
    qz.estado = LogicaQZ::ESPERANDO_ACTIVAR_OLEADAS;
    Lanza("EVU1");
    i.Actualiza();
    ASSERT_TRUE(Lanzado("INI1"));
    EXPECT_EQ(qz.oleadas[0].quedanVivos, 1);
    for (int k = 0; k < 3; ++k) i.Actualiza();
    EXPECT_EQ(qz.estado, LogicaQZ::ESPERANDO_FIN_OLEADAS_INVASION);
    Mata(a);
    i.Actualiza();
    EXPECT_EQ(qz.estado, LogicaQZ::ESPERANDO_ANIQUILACION_ALEMANES_RESTANTES);
}

TEST_F(LogicaMisionMundo, Evu4EndsTheInvasionFromAnyState)
{
    for (int32_t estado = LogicaQZ::ESPERANDO_ACTIVAR_HUIDA_ALEMANES; estado <= LogicaQZ::MISION_CUMPLIDA; ++estado) {
        Intendencia& i = Lee(LocalQZ(""), "TOCO", kFlagsQZ);
        i.Actualiza();
        auto& qz = Objeto<LogicaQZ>();
        qz.estado = estado;
        Lanza("EVU4");
        EXPECT_EQ(qz.estado, LogicaQZ::ESPERANDO_EVENTO_FINAL) << estado;
        EXPECT_TRUE(Lanzado("TOCO")) << estado;
        // "FIMI" then completes the mission.
        Lanza("FIMI");
        EXPECT_EQ(qz.estado, LogicaQZ::MISION_CUMPLIDA) << estado;
        EXPECT_EQ(Flag("CUMPLIDA"), 1) << estado;
    }
}

TEST_F(LogicaMisionMundo, TheRadioCallNeedsBothSignalsBeforeItAndTheEscapeNeedsEveryPiece)
{
    Grupos({"NORTE", "SUR"});
    const struct {
        const char* caso;
        std::vector<const char*> eventos;
        int32_t estado;
    } casos[] = {
        {"the radio alone", {"RTEL"}, LogicaQZ::ESPERANDO_ACTIVAR_HUIDA_ALEMANES},
        {"one signal, then the radio", {"COCO", "RTEL"}, LogicaQZ::ESPERANDO_ACTIVAR_HUIDA_ALEMANES},
        // No bonus pieces gathered: the mission goes to its end event instead of the escape.
        {"both signals, then the radio", {"CUQZ", "COCO", "RTEL"}, LogicaQZ::ESPERANDO_EVENTO_FINAL},
        {"EVU1 without its switch", {"EVU1"}, LogicaQZ::ESPERANDO_ACTIVAR_HUIDA_ALEMANES},
    };
    for (const auto& c : casos) {
        Lee(LocalQZ(""), "TOCO", kFlagsQZ);
        logica->intendencia.Actualiza();
        for (const char* e : c.eventos) Lanza(e);
        EXPECT_EQ(Objeto<LogicaQZ>().estado, c.estado) << c.caso;
    }
    // With the switch, the escape starts on its own at the first tick.
    Intendencia& i = Lee(LocalQZ("", ".DEPURACION [ .ACTIVAR_HUIDA_ALEMANES 1 ]"), "HUID", kFlagsQZ);
    i.Actualiza();
    EXPECT_TRUE(Lanzado("HUID"));
    EXPECT_EQ(Objeto<LogicaQZ>().estado, LogicaQZ::ESPERANDO_FINALIZAR_HUIDA_ALEMANES);
}

TEST_F(LogicaMisionMundo, TheInvasionsReadFailsOnAnyMissingKey)
{
    const std::string completa = LocalQZ("[ .GRUPO G .PORCENTAJE_MUERTOS_PARA_FINALIZAR 1 .EVENTO_PARA_INICIAR E ]");
    Lee("[ .MISION NINGUNA ]", "", kFlagsQZ);
    EXPECT_EQ(LeeLocal(LOGICA_QZ, completa), 0);
    for (const char* clave :
         {".TOKEN_TELK TELK", ".GRUPO G", ".EVENTO_PARA_INICIAR E", ".MAX_CANT_ALEMANES_VIVOS_FINAL_MISION 0",
          ".GRUPO_HUIDA_SUR SUR", ".FLAG_MISION_CUMPLIDA CUMPLIDA", ".ESC_NOHUYEN E",
          ".PORCENTAJE_MUERTOS_PARA_FINALIZAR 1"}) {
        std::string local = completa;
        const size_t p = local.find(clave);
        ASSERT_NE(p, std::string::npos) << clave;
        local.erase(p, std::strlen(clave));
        EXPECT_EQ(LeeLocal(LOGICA_QZ, local), 1) << clave;
    }
    // A group name longer than its field is refused, not cut; so is a tank without its delay.
    std::string larga = completa;
    larga.replace(larga.find(".GRUPO G "), 9, ".GRUPO UN_GRUPO_DE_MAS_DE_TREINTA_Y_UNA_LETRAS ");
    EXPECT_EQ(LeeLocal(LOGICA_QZ, larga), 1);
    std::string tanque = completa;
    tanque.replace(tanque.find(".EVENTO_PARA_INICIAR E"), 22,
                   ".EVENTO_PARA_INICIAR E .TANQUES ( [ .TOKEN T .EVENTO_ACTIVACION TANK ] )");
    EXPECT_EQ(LeeLocal(LOGICA_QZ, tanque), 1);
}

}  // namespace
