// The radios and the telephone on their own: the messages a radio picks by phase and speaker, the
// phases its events and its users move it through, names refused from data and from saves, the
// simple radio's event, and a call between two paired telephones from dialling to hanging up,
// with what the answering bicho is told and what a save keeps.
#include "Juego/Bichos/ComporRadios.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "../../comun/GrabaEnMemoria.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"
#include "Juego/Ordenes/ServiciosContextual.h"
#include "data/FicheroDatos.h"

namespace {

const uint32_t kCodigos = EmpaquetaCodigo("CODI");
const uint32_t kHuida = EmpaquetaCodigo("HUYE");
// The size of the base part of a behaviour's save without a world: the initialised flag and the
// owner's reference.
size_t BytesBase()
{
    Compor base;
    base.InicializaDefecto();
    return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return base.Serializa(d, f); }).size();
}

const char* const kRadio = "[ .EVENTO_TELK TELK .EVENTO_CODIGOS CODI .EVENTO_HUIDA HUYE "
                           ".CONFIG_SONIDOS [ .DIRECTORIO RADIO_ "
                           ".SONIDOS_INICIALES [ .ALIADOS ( INICIO ) ] "
                           ".SONIDOS_ANTES_TELK [ .ALIADOS ( ANTES1 ANTES2 ANTES3 ) .TELK ( TELK1 ) ] "
                           ".SONIDOS_ESPERANDO_HUIDA [ .ALIADOS ( HUIDA ) ] ] ]";

struct Leido {
    FicheroDatosTexto fichero;
    int32_t resultado = 1;
    Leido(Compor& compor, const char* texto)
    {
        if (fichero.LeeTexto(texto, nullptr) == 0) resultado = compor.Inicializa(fichero.GetRaiz());
    }
};

void Evento(Compor& compor, uint32_t id)
{
    uint32_t parametro = id;
    compor.RecibeEvento(ComporRadio::EVENTO_MISION, &parametro);
}

TEST(ComporRadio, PlaysTheMessageOfItsPhaseAndSpeakerAndMovesThroughItsPhases)
{
    Bicho radio, aliado, telk;
    auto* compor = new ComporRadio;
    Leido leido(*compor, kRadio);
    ASSERT_EQ(leido.resultado, 0);
    ASSERT_EQ(radio.SetCompor(compor), 0);
    EXPECT_EQ(radio.GetTipoCompor(), TPB_RADIO);
    EXPECT_TRUE(radio.IsEstado(PALABRA_COMPOR_2, ComporRadio::USO_RADIO));
    telk.SetTipoCompor(TIPO_COMPOR_ALIADO_GUIONIZADO, nullptr);
    ASSERT_EQ(GetIdentidadBicho(&telk), ComporRadio::IDENTIDAD_ALIADO_SCRIPT);

    struct Paso {
        const char* que;
        uint32_t evento;  // a mission event first, when not 0
        Bicho* usuario;
        bool moribundo;
        int32_t fase;  // after the use
        const char* fichero;  // null: any of phase 1's three
    };
    const Paso pasos[] = {
        {"phase 0, an ally", 0, &aliado, false, 0, "RADIO_INICIO"},
        // Phase 0 has no list for the scripted ally: the radio stays silent.
        {"phase 0, the scripted ally", 0, &telk, false, 0, ""},
        {"the codes", kCodigos, &telk, false, 1, "RADIO_TELK1"},
        // Only a moribund user in phase 1 moves it on.
        {"phase 1, an ally", 0, &aliado, false, 1, nullptr},
        {"phase 1, the moribund ally", 0, &aliado, true, 2, nullptr},
        // Phases 2 and 3 play the same lists.
        {"phase 2", 0, &aliado, false, 2, "RADIO_HUIDA"},
        {"the escape", kHuida, &aliado, false, 3, "RADIO_HUIDA"},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.que);
        if (p.evento != 0) Evento(*compor, p.evento);
        if (p.moribundo) p.usuario->PonEstado(PALABRA_ENTIDAD, ComporRadio::PERSONAJE_MORIBUNDO);
        compor->ultimoFichero.clear();
        compor->RecibeEvento(ComporRadio::EVENTO_USO, p.usuario);
        p.usuario->QuitaEstado(PALABRA_ENTIDAD, ComporRadio::PERSONAJE_MORIBUNDO);
        EXPECT_EQ(compor->fase, p.fase);
        if (p.fichero != nullptr)
            EXPECT_EQ(compor->ultimoFichero, p.fichero);
        else
            EXPECT_EQ(compor->ultimoFichero.rfind("RADIO_ANTES", 0), 0u) << compor->ultimoFichero;
    }
    // A use without a user plays nothing.
    compor->ultimoFichero.clear();
    compor->RecibeEvento(ComporRadio::EVENTO_USO, nullptr);
    EXPECT_EQ(compor->ultimoFichero, "");
}

TEST(ComporRadio, QuickUsesPickAtRandomAndTheEscapeComesBeforeTheCodes)
{
    Bicho radio, aliado;
    auto* compor = new ComporRadio;
    Leido leido(*compor, kRadio);
    ASSERT_EQ(radio.SetCompor(compor), 0);
    // The escape before the codes: phase 3 at once, and the codes then take it back to 1.
    Evento(*compor, kHuida);
    EXPECT_EQ(compor->fase, 3);
    Evento(*compor, kCodigos);
    EXPECT_EQ(compor->fase, 1);
    // Used again and again, the three names of phase 1 all come up, drawn by the radio's own
    // generator: a second radio draws the same ones.
    auto* otro = new ComporRadio;
    Bicho otraRadio;
    Leido otroLeido(*otro, kRadio);
    ASSERT_EQ(otraRadio.SetCompor(otro), 0);
    Evento(*otro, kCodigos);
    std::vector<std::string> vistos;
    for (int i = 0; i < 30; ++i) {
        compor->RecibeEvento(ComporRadio::EVENTO_USO, &aliado);
        otro->RecibeEvento(ComporRadio::EVENTO_USO, &aliado);
        EXPECT_EQ(compor->ultimoFichero, otro->ultimoFichero);
        if (std::find(vistos.begin(), vistos.end(), compor->ultimoFichero) == vistos.end())
            vistos.push_back(compor->ultimoFichero);
    }
    EXPECT_EQ(vistos.size(), 3u);
}

TEST(ComporRadio, RefusesLongNamesAndNamesLeavingTheDataFolder)
{
    struct Caso {
        const char* que;
        const char* texto;
        int32_t resultado;
    } const casos[] = {
        {"no node", nullptr, 1},
        {"no sounds", "[ .EVENTO_TELK TELK ]", 0},
        {"a name of 20", "[ .CONFIG_SONIDOS [ .SONIDOS_INICIALES [ .ALIADOS ( A2345678901234567890 ) ] ] ]", 0},
        {"a name of 21", "[ .CONFIG_SONIDOS [ .SONIDOS_INICIALES [ .ALIADOS ( A23456789012345678901 ) ] ] ]", 1},
        {"a folder of 81",
         "[ .CONFIG_SONIDOS [ .DIRECTORIO "
         "A2345678901234567890123456789012345678901234567890123456789012345678901234567890X ] ]",
         1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        ComporRadio compor;
        if (c.texto == nullptr) {
            EXPECT_EQ(compor.Inicializa(nullptr), c.resultado);
            continue;
        }
        Leido leido(compor, c.texto);
        EXPECT_EQ(leido.resultado, c.resultado);
    }
    // A folder that climbs out (as a saved game may hold) plays nothing.
    Bicho radio, aliado;
    auto* compor = new ComporRadio;
    Leido leido(*compor, kRadio);
    ASSERT_EQ(radio.SetCompor(compor), 0);
    for (const char* carpeta : {"..\\", "\\RAIZ\\", "C:"}) {
        std::strcpy(compor->directorio, carpeta);
        compor->ultimoFichero.clear();
        compor->RecibeEvento(ComporRadio::EVENTO_USO, &aliado);
        EXPECT_EQ(compor->ultimoFichero, "") << carpeta;
    }
}

TEST(ComporRadio, ASaveKeepsItsStoryAndItsListsAndRefusesCountsBeyondItsBytes)
{
    ComporRadio compor;
    Leido leido(compor, kRadio);
    ASSERT_EQ(leido.resultado, 0);
    Evento(compor, kCodigos);
    compor.sonido = 77;
    compor.generador.Siguiente();
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return compor.Serializa(d, f); });
    ComporRadio leida;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leida.Serializa(d, f); }, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(leida.fase, 1);
    EXPECT_EQ(leida.eventoHuida, kHuida);
    EXPECT_STREQ(leida.directorio, "RADIO_");
    EXPECT_EQ(leida.GetLista(1, 0).size(), 3u);
    EXPECT_STREQ(leida.GetLista(1, 1)[0].data(), "TELK1");
    EXPECT_EQ(leida.generador.GetEstado(), compor.generador.GetEstado());
    // The handle of a message played before the save names nothing now.
    EXPECT_EQ(leida.sonido, 0u);

    // Cut short anywhere, or with a count larger than the names present, the load fails empty.
    for (size_t n : {size_t{10}, size_t{120}, bytes.size() - 1}) {
        ComporRadio corta;
        const std::vector<uint8_t> parte(bytes.begin(), bytes.begin() + long(n));
        EXPECT_NE(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return corta.Serializa(d, f); }, parte), 0) << n;
        EXPECT_FALSE(corta.IsInicializado());
    }
    // The ten counts follow the 105-byte block after the base part (the flag and the owner's
    // 32-byte name); the first list's own count follows them. Both raised past the bytes present,
    // or the two disagreeing, the load fails.
    const size_t cuentas = BytesBase() + 105;
    const size_t lista = cuentas + 40;
    ASSERT_EQ(bytes[cuentas], 1);
    ASSERT_EQ(bytes[lista], 1);
    struct Dano {
        const char* que;
        uint8_t apartada, propia;
    } const danos[] = {{"beyond the bytes", 0xFF, 0xFF}, {"disagreeing", 2, 1}};
    for (const Dano& dano : danos) {
        std::vector<uint8_t> mal = bytes;
        mal[cuentas + 1] = mal[lista + 1] = dano.apartada == 0xFF ? 0xFF : 0;
        mal[cuentas] = dano.apartada;
        mal[lista] = dano.propia;
        ComporRadio mala;
        EXPECT_NE(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return mala.Serializa(d, f); }, mal), 0)
            << dano.que;
        EXPECT_FALSE(mala.IsInicializado());
    }
}

TEST(ComporRadioSimple, RaisesItsEventAndGivesItsTooltip)
{
    Bicho radio;
    auto* compor = new ComporRadioSimple;
    Leido leido(*compor, "[ .EVENTO_QUE_LANZA AVISO .TOOLTIP TXRADIO ]");
    ASSERT_EQ(leido.resultado, 0);
    ASSERT_EQ(radio.SetCompor(compor), 0);
    EXPECT_EQ(radio.GetTipoCompor(), TPB_RADIO_SIMPLE);
    EXPECT_TRUE(radio.IsEstado(PALABRA_COMPOR_2, ComporRadio::USO_RADIO));
    EXPECT_EQ(compor->eventoQueLanza, EmpaquetaCodigo("AVIS"));
    compor->PostActualiza();
    EXPECT_EQ(radio.GetCodigoAyuda(), EmpaquetaCodigo("TXRA"));
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return compor->Serializa(d, f); });
    ComporRadioSimple leida;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leida.Serializa(d, f); }, bytes), 0);
    EXPECT_STREQ(leida.tooltip, "TXRADIO");
    EXPECT_EQ(leida.eventoQueLanza, compor->eventoQueLanza);
}

// ---- Telephone ----------------------------------------------------------------------------------

// A bicho's behaviour that notes the events it gets.
class Oyente : public Compor {
public:
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        eventos.push_back(codigo);
        if (codigo == ComporTelefono::EVENTO_VE_A_PUNTO && parametro != nullptr)
            destino = static_cast<const MensajeTelefono*>(parametro)->posicion.posicion;
        if (codigo == ComporTelefono::EVENTO_VEN_A_COGER) telefono = static_cast<Bicho*>(parametro);
    }
    std::vector<int32_t> eventos;
    Vector3D destino;
    Bicho* telefono = nullptr;
};

class Telefonos : public ::testing::Test {
protected:
    Telefonos()
    {
        for (Bicho* b : {&llamador, &receptor}) {
            auto* t = new ComporTelefono;
            Leido leido(*t, "[ .POS_A_LA_QUE_MANDAR [ .XYZ ( 10 20 30 ) ] .EVENTO_AL_HACER_LLAMADA_BUENA BUENA ]");
            EXPECT_EQ(leido.resultado, 0);
            EXPECT_EQ(b->SetCompor(t), 0);
        }
        A().datos.bichoHermano = &receptor;
        B().datos.bichoHermano = &llamador;
        auto* o = new Oyente;
        o->InicializaDefecto();
        EXPECT_EQ(soldado.SetCompor(o), 0);
        B().bichoLlamado = &soldado;
        auto* u = new Oyente;
        u->InicializaDefecto();
        EXPECT_EQ(usuario.SetCompor(u), 0);
    }
    ComporTelefono& A() { return *static_cast<ComporTelefono*>(llamador.GetCompor()); }
    ComporTelefono& B() { return *static_cast<ComporTelefono*>(receptor.GetCompor()); }
    Oyente& Soldado() { return *static_cast<Oyente*>(soldado.GetCompor()); }
    Oyente& Usuario() { return *static_cast<Oyente*>(usuario.GetCompor()); }
    void Marca(ComporTelefono& t, bool buena)
    {
        LlamadaTelefono llamada{&usuario, uint8_t(buena ? 1 : 0)};
        t.RecibeEvento(ComporTelefono::EVENTO_DESCOLGADO, &llamada);
    }
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i) {
            A().Actualiza();
            B().Actualiza();
        }
    }
    Bicho llamador, receptor, soldado, usuario;
};

TEST_F(Telefonos, PublishesItsRecordAndIsUsableWhileIdle)
{
    EXPECT_EQ(llamador.GetTipoCompor(), TPB_TELEFONO);
    EXPECT_EQ(llamador.GetDatosTipo(), &A().datos);
    EXPECT_TRUE(llamador.IsEstado(PALABRA_COMPOR_2, ComporTelefono::USO_TELEFONO));
    ComporTelefono t;
    EXPECT_EQ(t.Inicializa(nullptr), 0);
    EXPECT_EQ(t.tiempoBuena, 100);
    EXPECT_EQ(t.tiempoErronea, 50);
    EXPECT_EQ(t.tiempoSonando, 100);
    EXPECT_EQ(t.tiempoHastaCoger, 50);
}

TEST_F(Telefonos, TheCursorsSeeASetFreeToUseAndNotOneInUse)
{
    DatosObjetoCursor d;
    ASSERT_TRUE(GetDatosObjetoCursor(&llamador, d));
    EXPECT_EQ(d.primerByte, 0);
    EXPECT_NE(GetUsosObjetivo(&llamador) & ComporTelefono::USO_TELEFONO, 0u);
    Marca(A(), false);
    ASSERT_TRUE(GetDatosObjetoCursor(&llamador, d));
    EXPECT_EQ(d.primerByte, 1);
    EXPECT_EQ(GetUsosObjetivo(&llamador) & ComporTelefono::USO_TELEFONO, 0u);
}

TEST_F(Telefonos, AnUnansweredCallRingsItsTimeAndCallsTheAnswererHalfWay)
{
    Marca(A(), false);
    EXPECT_EQ(A().estado, ComporTelefono::LLAMANDO_ERRONEA);
    EXPECT_EQ(B().estado, ComporTelefono::SONANDO_ERRONEA);
    EXPECT_EQ(A().datos.enUso, 1);
    EXPECT_EQ(B().datos.sonando, 1);
    EXPECT_FALSE(llamador.IsEstado(PALABRA_COMPOR_2, ComporTelefono::USO_TELEFONO));
    EXPECT_TRUE(receptor.IsEstado(PALABRA_COMPOR_2, ComporTelefono::USO_TELEFONO));
    // The busy set cannot be dialled from the ringing one's pair again.
    Marca(A(), true);
    EXPECT_EQ(A().estado, ComporTelefono::LLAMANDO_ERRONEA);
    Ticks(50);
    EXPECT_TRUE(Soldado().eventos.empty());
    Ticks(1);
    ASSERT_EQ(Soldado().eventos, std::vector<int32_t>{ComporTelefono::EVENTO_VEN_A_COGER});
    EXPECT_EQ(Soldado().telefono, &receptor);
    Ticks(49);
    // After 100 ticks both hang up: the caller is told, and so is the one who never came.
    EXPECT_EQ(A().estado, ComporTelefono::REPOSO);
    EXPECT_EQ(B().estado, ComporTelefono::REPOSO);
    EXPECT_EQ(B().datos.sonando, 0);
    EXPECT_EQ(A().datos.enUso, 0);
    EXPECT_EQ(Usuario().eventos, std::vector<int32_t>{ComporTelefono::EVENTO_FIN_LLAMADA});
    EXPECT_EQ(Soldado().eventos.back(), ComporTelefono::EVENTO_FIN_LLAMADA);
    EXPECT_TRUE(llamador.IsEstado(PALABRA_COMPOR_2, ComporTelefono::USO_TELEFONO));
}

TEST_F(Telefonos, AGoodCallAnsweredHoldsTheLineUntilItEndsAndSendsTheAnswererAway)
{
    Marca(A(), true);
    EXPECT_EQ(A().estado, ComporTelefono::LLAMANDO_BUENA);
    EXPECT_EQ(B().estado, ComporTelefono::SONANDO_BUENA);
    Ticks(60);
    // Picked up at the other end: the ringing stops and the line is held.
    Marca(B(), false);
    EXPECT_EQ(B().estado, ComporTelefono::HABLANDO_BUENA);
    EXPECT_EQ(B().datos.sonando, 0);
    EXPECT_EQ(B().datos.enUso, 1);
    EXPECT_EQ(B().cuenta, 100);
    EXPECT_FALSE(receptor.IsEstado(PALABRA_COMPOR_2, ComporTelefono::USO_TELEFONO));
    Ticks(39);
    EXPECT_EQ(B().estado, ComporTelefono::HABLANDO_BUENA);
    // The calling set's 100 ticks run out: it hangs both up, and the answerer goes where it said.
    Ticks(1);
    EXPECT_EQ(A().estado, ComporTelefono::REPOSO);
    EXPECT_EQ(B().estado, ComporTelefono::REPOSO);
    EXPECT_EQ(Soldado().eventos.back(), ComporTelefono::EVENTO_VE_A_PUNTO);
    EXPECT_EQ(Soldado().destino.x, 10.0f);
    EXPECT_EQ(Soldado().destino.z, 30.0f);
}

TEST_F(Telefonos, AGoodCallAnsweredEndsOnItsOwnWhenTheCallerIsGone)
{
    Marca(A(), true);
    Marca(B(), false);
    // The calling set is taken away without hanging up.
    A().estado = ComporTelefono::REPOSO;
    for (int i = 0; i < 100; ++i) B().Actualiza();
    EXPECT_EQ(B().estado, ComporTelefono::REPOSO);
    EXPECT_EQ(B().datos.enUso, 0);
    EXPECT_EQ(Soldado().eventos.back(), ComporTelefono::EVENTO_VE_A_PUNTO);
}

TEST_F(Telefonos, AWrongCallAnsweredEndsAfterItsTimeAndASaveKeepsACallInProgress)
{
    Marca(A(), false);
    Ticks(10);
    Marca(B(), false);
    EXPECT_EQ(B().estado, ComporTelefono::HABLANDO_ERRONEA);
    EXPECT_EQ(B().cuenta, 50);
    B().sonidoTimbre = 9;
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return B().Serializa(d, f); });
    ComporTelefono leido;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leido.Serializa(d, f); }, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(leido.estado, ComporTelefono::HABLANDO_ERRONEA);
    EXPECT_EQ(leido.cuenta, 50);
    EXPECT_EQ(leido.datos.enUso, 1);
    EXPECT_EQ(leido.posDestino.y, 20.0f);
    EXPECT_EQ(leido.eventoLlamadaBuena, EmpaquetaCodigo("BUEN"));
    EXPECT_EQ(leido.sonidoTimbre, 0);
    // A state out of range fails the load.
    std::vector<uint8_t> malo = bytes;
    malo[BytesBase()] = 9;
    ComporTelefono roto;
    EXPECT_NE(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return roto.Serializa(d, f); }, malo), 0);
    Ticks(49);
    EXPECT_EQ(B().estado, ComporTelefono::HABLANDO_ERRONEA);
    Ticks(1);
    EXPECT_EQ(B().estado, ComporTelefono::REPOSO);
    EXPECT_EQ(Soldado().eventos.back(), ComporTelefono::EVENTO_FIN_LLAMADA);
}

}  // namespace
