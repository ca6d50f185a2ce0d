// The cursor actions of hands, tools and words: on a character or object (knocking out, gagging,
// dazzling, drugging, the boat, fish food, sticking and stealing), close combat and tools (stun and
// knock, syringe, neck, locks, blowtorch, wire cutters, repair), and the captive's cursors. Each
// table gives (pointer, character, target) and the cursor shown and the order a click sends.
#include <cstring>
#include <memory>
#include <set>
#include <utility>

#include "AccionesCursorPrueba.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Ordenes/AccionCursorCautivo.h"
#include "Juego/Ordenes/AccionCursorHerramientas.h"
#include "Juego/Ordenes/AccionCursorSobreBicho.h"
#include "Juego/Ordenes/TablasAccionesCursor.h"
#include "comun/GrabaEnMemoria.h"

namespace {

using namespace prueba_acciones;

// The answers of the parts that publish what the hands and tools read, set per bicho.
class ServiciosManos : public ServiciosPrueba {
public:
    std::map<const Bicho*, Bicho*> robables;
    std::set<const Bicho*> zodiacs, cajasFuertes, cajas, alambradas;

    Bicho* GetObjetoRobable(const Bicho* b) override { return robables.count(b) ? robables[b] : nullptr; }
    bool IsZodiacCogible(const Bicho* b) override { return zodiacs.count(b) != 0; }
    bool IsCajaFuerteCerrada(const Bicho* b) override { return cajasFuertes.count(b) != 0; }
    bool IsCajaConCerradura(const Bicho* b) override { return cajas.count(b) != 0; }
    bool IsAlambradaIntacta(const Bicho* b) override { return alambradas.count(b) != 0; }
};

// An item with its kind data words.
struct Objeto {
    Bicho bicho;
    int32_t palabras[4] = {};
    Objeto(int32_t tipo, int32_t p0, int32_t p1)
    {
        palabras[0] = p0;
        palabras[1] = p1;
        bicho.SetTipoCompor(tipo, &palabras);
    }
};

Bicho* s_espia = nullptr;
Bicho* BuscaEspia(const char* nombre, int32_t) { return std::strcmp(nombre, "ESPIA") == 0 ? s_espia : nullptr; }

struct Caso {
    const char* caso;
    AccionCursor* accion;
    Bicho* objetivo;
    int32_t cursor, tipo;
};

class ManosPrueba : public AccionesCursor {
protected:
    void SetUp() override
    {
        AccionesCursor::SetUp();
        PonServiciosAccionesCursor(&sv);
        portados.Inicializa(&p.bicho);
        p.bicho.SetObjetosPortados(&portados);
        for (Bicho* b : {&soldado, &soldadoScript, &atontado, &muerto, &destruido}) b->SetEscenario(0);
        soldado.SetTipoCompor(8, nullptr);
        soldadoScript.SetTipoCompor(30, nullptr);
        atontado.SetTipoCompor(8, nullptr);
        muerto.SetTipoCompor(8, nullptr);
        destruido.SetTipoCompor(30, nullptr);
        muerto.SetEstado(PALABRA_ENTIDAD, 0x1);
        destruido.SetEstado(PALABRA_ENTIDAD, 0x20);
        atontado.PonEstado(PALABRA_CRIATURA, 1u << 19);
        aliadoAleman.SetTipoCompor(28, nullptr);
        aliadoAleman.SetBandoActual(BANDO_ALEMAN);
        aliadoNeutral.SetTipoCompor(28, nullptr);
        aliadoNeutral.SetBandoActual(BANDO_NEUTRAL);
    }
    void TearDown() override
    {
        VaciaPlantilla();
        portados.Vacia();
        p.bicho.SueltaObjetosPortados();
        AccionesCursor::TearDown();
    }
    // The cursor over the target, and the order a click (or a double click) on it sends.
    std::pair<int32_t, Orden> Apunta(AccionCursor& accion, Bicho* objetivo, int32_t evento = RATON_CLIC,
                                     int32_t poligono = 0)
    {
        const PuntoCursor punto = Punto(3, 3, 0, poligono, objetivo);
        const int32_t cursor = accion.GetCursor(punto, &p.bicho);
        accion.ProcesaRaton(Evento(evento, punto), &p.bicho);
        return {cursor, Enviada()};
    }
    void Prueba(const Caso& c)
    {
        const auto [cursor, orden] = Apunta(*c.accion, c.objetivo);
        EXPECT_EQ(cursor, c.cursor) << c.caso;
        EXPECT_EQ(orden.tipo, c.tipo) << c.caso;
        if (const ParametrosBicho* b = orden.Get<ParametrosBicho>()) EXPECT_EQ(b->bicho, c.objetivo) << c.caso;
    }
    static Bicho* BichoDe(const Orden& o)
    {
        const ParametrosBicho* b = o.Get<ParametrosBicho>();
        return b != nullptr ? b->bicho : nullptr;
    }

    ServiciosManos sv;
    Personaje p;
    ObjetosPortados portados;
    Bicho soldado, soldadoScript, atontado, muerto, destruido, aliadoAleman, aliadoNeutral, otro;
};

TEST_F(ManosPrueba, LasAccionesSobreUnBichoDanSuOrdenOAndan)
{
    AccionCursorAtonta atonta;
    AccionCursorAmordaza amordaza;
    AccionCursorDeslumbraBicho deslumbra;
    AccionCursorCogeZodiac zodiac;
    AccionCursorUsarComidaPeces peces;
    Bicho espejo, espejoLejos, zodiacCogible, banco;
    espejo.SetEstado(PALABRA_COMPOR_1, 0x2000);
    espejoLejos.SetEstado(PALABRA_COMPOR_1, 0x2000);
    espejo.SetEscenario(0);
    espejoLejos.SetEscenario(1);
    sv.zodiacs.insert(&zodiacCogible);
    banco.SetTipoCompor(62, nullptr);
    const Caso casos[] = {
        {"knocking out a patrolling soldier", &atonta, &soldado, 181, V_ATONTA},
        {"knocking out a scripted soldier", &atonta, &soldadoScript, 181, V_ATONTA},
        {"knocking out a scripted ally on the enemy side", &atonta, &aliadoAleman, 181, V_ATONTA},
        {"a neutral scripted ally walks", &atonta, &aliadoNeutral, 182, V_VETE_A_PUNTO},
        {"a dead soldier walks", &atonta, &muerto, 182, V_VETE_A_PUNTO},
        {"a destroyed soldier walks", &atonta, &destruido, 182, V_VETE_A_PUNTO},
        {"open ground walks", &atonta, nullptr, 182, V_VETE_A_PUNTO},
        {"gagging a knocked-out soldier", &amordaza, &atontado, 147, V_AMORDAZA},
        {"gagging a conscious soldier walks", &amordaza, &soldado, 148, V_VETE_A_PUNTO},
        {"dazzling in the character's scenario", &deslumbra, &espejo, 185, V_DESLUMBRA_BICHO},
        {"dazzling in another scenario walks", &deslumbra, &espejoLejos, 186, V_VETE_A_PUNTO},
        {"something that cannot be dazzled", &deslumbra, &soldado, 186, V_VETE_A_PUNTO},
        {"the boat that may be picked up", &zodiac, &zodiacCogible, 179, V_COGE_BICHO},
        {"another bicho instead of the boat", &zodiac, &soldado, 180, V_VETE_A_PUNTO},
        {"fish food over a fish school, pressed: nothing yet", &peces, &banco, 137, V_NULO},
    };
    for (const Caso& c : casos) Prueba(c);

    // The fish food acts on the release of the left button and on a double click.
    for (int32_t evento : {517, RATON_DOBLE_CLIC}) {
        const auto [cursor, orden] = Apunta(peces, &banco, evento);
        EXPECT_EQ(orden.tipo, V_USARCOMIDAPECES) << evento;
        EXPECT_EQ(BichoDe(orden), &banco);
        EXPECT_EQ(orden.correr, evento == RATON_DOBLE_CLIC ? 1 : 0);
    }
    EXPECT_EQ(Apunta(peces, nullptr, 517).second.tipo, V_VETE_A_PUNTO);
    // Without floor under the pointer a click on nothing sends nothing.
    EXPECT_EQ(Apunta(atonta, nullptr, RATON_CLIC, -1).second.tipo, V_NULO);
    // A double click runs to the target.
    EXPECT_EQ(Apunta(atonta, &soldado, RATON_DOBLE_CLIC).second.correr, 1);
}

TEST_F(ManosPrueba, NarcotizarGuardaLaUltimaPastilla)
{
    AccionCursorNarcotizaABicho narcotiza;
    Objeto botella(17, 0, 0), comida(59, 0, 0), caja(43, 0, 0);
    for (Objeto* o : {&botella, &comida, &caja}) o->bicho.SetEstado(PALABRA_COMPOR_1, 0x1000);
    const struct {
        const char* caso;
        int32_t pastillas, segunda;  // -1: no narcotics carried
        Bicho* objetivo;
        int32_t cursor;
    } casos[] = {
        {"no narcotics carried, a bottle", -1, 0, &botella.bicho, 177},
        {"two pills, a bottle", 2, 0, &botella.bicho, 177},
        {"two pills, dog food", 2, 0, &comida.bicho, 177},
        {"the last pill, a bottle", 1, 0, &botella.bicho, 178},
        {"the last pill, dog food", 1, 0, &comida.bicho, 178},
        {"the last pill with its byte set, a bottle", 1, 1, &botella.bicho, 177},
        {"the last pill with only a high byte set", 1, 0x100, &botella.bicho, 178},
        {"a box that could be drugged is no bottle", 2, 0, &caja.bicho, 178},
    };
    for (const auto& c : casos) {
        portados.Vacia();
        Objeto narcoticos(98, c.pastillas, c.segunda);
        if (c.pastillas >= 0) portados.Anade(&narcoticos.bicho);
        const auto [cursor, orden] = Apunta(narcotiza, c.objetivo);
        EXPECT_EQ(cursor, c.cursor) << c.caso;
        EXPECT_EQ(orden.tipo, c.cursor == 177 ? V_NARCOTIZA_A_BICHO : V_VETE_A_PUNTO) << c.caso;
        portados.Vacia();
    }
}

TEST_F(ManosPrueba, PegarseNecesitaSitioDetrasYRobarEstarPegado)
{
    AccionCursorPegateABicho pegate;
    ASSERT_EQ(pegate.InicializaFila(nullptr), 0);
    // Scene 0 runs from x 0 to 30: a bicho at x 3 has room behind it only when it faces -x.
    Bicho espaldaLibre, contraPared, lejos, llevado, portador;
    for (Bicho* b : {&espaldaLibre, &contraPared, &lejos, &llevado}) {
        b->SetEscenario(0);
        b->SetPoligono(GetPoligono(0, 0));
        b->PonPosicion({3, 5, 0});
        b->SetAngulo(0x80000000u);
        b->PonEstado(PALABRA_CRIATURA, 1u << 0);
    }
    contraPared.SetAngulo(0);
    lejos.SetEscenario(1);
    llevado.PonPortador(&portador);
    Bicho bolsa;
    sv.robables[&espaldaLibre] = &bolsa;
    const struct {
        const char* caso;
        Bicho* objetivo;
        Bicho* pegadoA;
        uint32_t habilidades;
        int32_t cursor, tipo;
    } casos[] = {
        {"room behind it", &espaldaLibre, nullptr, 0x2, 129, V_PEGATE_A_BICHO},
        {"its back to the wall", &contraPared, nullptr, 0x2, 130, V_NULO},
        {"in another scenario", &lejos, nullptr, 0x2, 130, V_NULO},
        {"carried by someone", &llevado, nullptr, 0x2, 130, V_NULO},
        {"stuck to it, a thief, something to steal", &espaldaLibre, &espaldaLibre, 0x2, 174, V_ROBA},
        {"stuck to it, not a thief", &espaldaLibre, &espaldaLibre, 0, 129, V_PEGATE_A_BICHO},
        {"a thief stuck to another", &espaldaLibre, &contraPared, 0x2, 129, V_PEGATE_A_BICHO},
        {"a thief stuck to it, nothing to steal", &contraPared, &contraPared, 0x2, 130, V_NULO},
    };
    for (const auto& c : casos) {
        p.parametros.bichoPegado = c.pegadoA;
        p.Palabra(PALABRA_HABILIDADES) = c.habilidades;
        const auto [cursor, orden] = Apunta(pegate, c.objetivo);
        EXPECT_EQ(cursor, c.cursor) << c.caso;
        EXPECT_EQ(orden.tipo, c.tipo) << c.caso;
        if (c.tipo == V_ROBA) EXPECT_TRUE(orden.Get<ParametrosNinguno>() != nullptr) << "stealing has no words";
    }
    // The right click always unsticks; it keeps the action only for a walker stuck to nobody.
    p.parametros.bichoPegado = nullptr;
    EXPECT_EQ(Apunta(pegate, nullptr, RATON_SUELTA_DERECHO).second.tipo, V_DESPEGATE_DE_BICHO);
    EXPECT_TRUE(pegate.IsCancelablePorClicDerecho(&p.bicho));
    p.Palabra(PALABRA_ESTADO) = ESTADO_YENDO_A_PUNTO;
    EXPECT_FALSE(pegate.IsCancelablePorClicDerecho(&p.bicho));
    p.bicho.PonEstado(PALABRA_CRIATURA, 1u << 25);
    EXPECT_TRUE(pegate.IsCancelablePorClicDerecho(&p.bicho));
    p.parametros.bichoPegado = &espaldaLibre;
    p.bicho.QuitaEstado(PALABRA_CRIATURA, 1u << 25);
    EXPECT_TRUE(pegate.IsCancelablePorClicDerecho(&p.bicho));
}

TEST_F(ManosPrueba, GolpearAturdeOLlamaALaPared)
{
    AccionCursorGolpea golpea;
    TramoPoligono golpeable, otroGolpeable, liso;
    golpeable.flags = TRAMO_GOLPEABLE;
    golpeable.cadena = 4;
    otroGolpeable.flags = TRAMO_GOLPEABLE;
    otroGolpeable.cadena = 5;
    const struct {
        const char* caso;
        uint32_t habilidades;
        bool espia;  // the character is the spy
        Bicho* objetivo;
        TramoPoligono* tramo;
        int32_t modo;  // the character's physical state
        TramoPoligono* pared;  // the wall it stands against
        int32_t evento;
        int32_t cursor, tipo;
    } casos[] = {
        {"an armed character, a soldier", 0x1, false, &soldado, nullptr, 1, nullptr, RATON_CLIC, 118, V_ATONTA},
        {"a scripted ally on the enemy side", 0x1, false, &aliadoAleman, nullptr, 1, nullptr, RATON_CLIC, 118,
         V_ATONTA},
        {"a neutral scripted ally", 0x1, false, &aliadoNeutral, nullptr, 1, nullptr, RATON_CLIC, 119, V_VETE_A_PUNTO},
        {"an unarmed character", 0, false, &soldado, nullptr, 1, nullptr, RATON_CLIC, 119, V_VETE_A_PUNTO},
        {"a character that lost its blow", 0x10001, false, &soldado, nullptr, 1, nullptr, RATON_CLIC, 119,
         V_VETE_A_PUNTO},
        {"the spy", 0x1, true, &soldado, nullptr, 1, nullptr, RATON_CLIC, 119, V_VETE_A_PUNTO},
        {"a dead soldier", 0x1, false, &muerto, nullptr, 1, nullptr, RATON_CLIC, 119, V_VETE_A_PUNTO},
        {"a wall, whatever the abilities", 0, true, nullptr, &golpeable, 1, nullptr, RATON_CLIC, 118, V_GOLPEA_PARED},
        {"a wall, double click: loud", 0, false, nullptr, &golpeable, 1, nullptr, RATON_DOBLE_CLIC, 118,
         V_GOLPEA_FUERTE_PARED},
        {"from the wall it stands against", 0, false, nullptr, &golpeable, 13, &golpeable, RATON_CLIC, 118,
         V_GOLPEA_PARED_DESDE_PARED},
        {"from the wall, loud", 0, false, nullptr, &golpeable, 13, &golpeable, RATON_DOBLE_CLIC, 118,
         V_GOLPEA_FUERTE_PARED_DESDE_PARED},
        {"against a wall, another wall", 0, false, nullptr, &otroGolpeable, 13, &golpeable, RATON_CLIC, 118,
         V_GOLPEA_PARED},
        {"the same wall, not standing against it", 0, false, nullptr, &golpeable, 1, &golpeable, RATON_CLIC, 118,
         V_GOLPEA_PARED},
        {"a wall that cannot be knocked on", 0, false, nullptr, &liso, 1, nullptr, RATON_CLIC, 119, V_VETE_A_PUNTO},
    };
    for (const auto& c : casos) {
        p.Palabra(PALABRA_HABILIDADES) = c.habilidades;
        s_espia = c.espia ? &p.bicho : nullptr;
        RellenaPlantilla(&BuscaEspia);
        p.bicho.SetEstadoFisico(c.modo);
        p.parametros.tramoPared = c.pared;
        PuntoCursor punto = Punto(3, 3, 0, 0, c.objetivo);
        punto.Elemento = c.tramo;
        EXPECT_EQ(golpea.GetCursor(punto, &p.bicho), c.cursor) << c.caso;
        golpea.ProcesaRaton(Evento(c.evento, punto), &p.bicho);
        const Orden o = Enviada();
        EXPECT_EQ(o.tipo, c.tipo) << c.caso;
        EXPECT_EQ(o.correr, c.evento == RATON_DOBLE_CLIC ? 1 : 0) << c.caso;
        if (const ParametrosPared* pared = o.Get<ParametrosPared>()) {
            EXPECT_EQ(pared->tramo, c.tramo) << c.caso;
            EXPECT_EQ(pared->pos.poligono, GetPoligono(0, 0)) << c.caso;
            EXPECT_EQ(pared->pos.x, 3.0f) << c.caso;
        }
    }
}

TEST_F(ManosPrueba, JeringuillaYCuelloSoloSobreSoldadosVivos)
{
    AccionCursorUsaJeringuilla jeringuilla;
    AccionCursorRompeCuello cuello;
    const Caso casos[] = {
        {"the syringe on a soldier", &jeringuilla, &soldado, 108, V_USA_JERINGUILLA},
        {"the syringe on a scripted soldier", &jeringuilla, &soldadoScript, 108, V_USA_JERINGUILLA},
        {"the syringe on a dead soldier", &jeringuilla, &muerto, 109, V_VETE_A_PUNTO},
        {"the syringe on an ally on the enemy side", &jeringuilla, &aliadoAleman, 109, V_VETE_A_PUNTO},
        {"a neck", &cuello, &soldado, 106, V_ROMPE_CUELLO},
        {"a destroyed soldier's neck", &cuello, &destruido, 107, V_VETE_A_PUNTO},
    };
    for (const Caso& c : casos) Prueba(c);
    EXPECT_TRUE(jeringuilla.IsValidoSobreAliados());
    EXPECT_FALSE(cuello.IsValidoSobreAliados());
}

// The sector doors' records, which their behaviour publishes.
class SectoresPrueba : public ServiciosInteraccion {
public:
    const DatosPuertaSector* GetDatosPuertaSector(const Bicho* b) override
    {
        return static_cast<const DatosPuertaSector*>(b->GetDatosTipo());
    }
};

TEST_F(ManosPrueba, LasCerradurasSegunElModo)
{
    SectoresPrueba sectores;
    PonServiciosInteraccion(&sectores);
    int32_t resultado = -1;
    std::unique_ptr<AccionCursor> forzar(CreaAccionCursorCerradura<0>(FilasAccionesCursor[52].parametros, resultado));
    EXPECT_EQ(resultado, 0);
    std::unique_ptr<AccionCursor> candado(CreaAccionCursorCerradura<1>(FilasAccionesCursor[53].parametros, resultado));
    EXPECT_EQ(resultado, 0);
    DatosPuerta conLlave, candada, candadaYConLlave, soloConLlave;
    conLlave.cerradaConLlave = conLlave.forzable = 1;
    candada.candada = 1;
    candadaYConLlave.candada = candadaYConLlave.cerradaConLlave = candadaYConLlave.forzable = 1;
    soloConLlave.cerradaConLlave = 1;
    DatosPuertaSector bloqueada, retenida, libre;
    bloqueada.bloqueada = 1;
    retenida.cerradaPorEvento = 1;
    Bicho puertaConLlave, puertaCandada, puertaAmbas, puertaNoForzable, sectorBloqueada, sectorRetenida, sectorLibre,
        fuerte, fuerteAbierta, caja, cajaAbierta;
    puertaConLlave.SetTipoCompor(TIPO_COMPOR_PUERTA, &conLlave);
    puertaCandada.SetTipoCompor(TIPO_COMPOR_PUERTA, &candada);
    puertaAmbas.SetTipoCompor(TIPO_COMPOR_PUERTA, &candadaYConLlave);
    puertaNoForzable.SetTipoCompor(TIPO_COMPOR_PUERTA, &soloConLlave);
    sectorBloqueada.SetTipoCompor(52, &bloqueada);
    sectorRetenida.SetTipoCompor(52, &retenida);
    sectorLibre.SetTipoCompor(52, &libre);
    fuerte.SetTipoCompor(20, nullptr);
    fuerteAbierta.SetTipoCompor(20, nullptr);
    caja.SetTipoCompor(43, nullptr);
    cajaAbierta.SetTipoCompor(43, nullptr);
    sv.cajasFuertes.insert(&fuerte);
    sv.cajas.insert(&caja);
    const Caso casos[] = {
        {"picking a key-locked forceable door", forzar.get(), &puertaConLlave, 101, V_FUERZA_CERRADURA},
        {"picking a key-locked door that cannot be forced", forzar.get(), &puertaNoForzable, 102, V_VETE_A_PUNTO},
        {"picking a padlocked door", forzar.get(), &puertaCandada, 102, V_VETE_A_PUNTO},
        {"picking a blocked sector door", forzar.get(), &sectorBloqueada, 101, V_FUERZA_CERRADURA},
        {"picking a latched sector door", forzar.get(), &sectorRetenida, 101, V_FUERZA_CERRADURA},
        {"picking a free sector door", forzar.get(), &sectorLibre, 102, V_VETE_A_PUNTO},
        {"picking a closed safe", forzar.get(), &fuerte, 101, V_ABRE_CAJA_FUERTE},
        {"an opened safe", forzar.get(), &fuerteAbierta, 102, V_VETE_A_PUNTO},
        {"picking a locked box", forzar.get(), &caja, 101, V_FUERZA_CAJA},
        {"a box without its lock", forzar.get(), &cajaAbierta, 102, V_VETE_A_PUNTO},
        {"a soldier", forzar.get(), &soldado, 102, V_VETE_A_PUNTO},
        {"the key on a padlocked door", candado.get(), &puertaCandada, 103, V_ABRE_CON_LLAVE},
        {"the key on a padlocked door also key-locked", candado.get(), &puertaAmbas, 103, V_ABRE_CON_LLAVE},
        {"the key on a door without padlock", candado.get(), &puertaConLlave, 105, V_VETE_A_PUNTO},
        {"the key on a blocked sector door", candado.get(), &sectorBloqueada, 105, V_VETE_A_PUNTO},
        {"the key on a closed safe", candado.get(), &fuerte, 105, V_VETE_A_PUNTO},
    };
    for (const Caso& c : casos) Prueba(c);
    PonServiciosInteraccion(nullptr);
}

TEST_F(ManosPrueba, ElSopleteAbreOQuemaSegunSusUsos)
{
    AccionCursorAbreConSoplete soplete;
    ASSERT_EQ(soplete.InicializaFila(nullptr), 0);
    DatosVentana conSoplete, sinSoplete;
    conSoplete.segundaFlag = 1;
    DatosPuerta puertaSoplete, puertaNormal;
    puertaSoplete.abribleConSoplete = 1;
    Bicho ventana, ventanaNormal, puerta, puerta2;
    ventana.SetTipoCompor(1, &conSoplete);
    ventanaNormal.SetTipoCompor(1, &sinSoplete);
    puerta.SetTipoCompor(TIPO_COMPOR_PUERTA, &puertaSoplete);
    puerta2.SetTipoCompor(TIPO_COMPOR_PUERTA, &puertaNormal);
    const struct {
        const char* caso;
        int32_t usos, bandera;  // -1 usos: no blowtorch carried
        Bicho* objetivo;
        int32_t cursor, tipo;
    } casos[] = {
        {"a window the blowtorch opens", 3, 0, &ventana, 81, V_ABRE_CON_SOPLETE},
        {"another window", 3, 0, &ventanaNormal, 82, V_VETE_A_PUNTO},
        {"a door the blowtorch opens, with no blowtorch", -1, 0, &puerta, 81, V_ABRE_CON_SOPLETE},
        {"another door", 3, 0, &puerta2, 82, V_VETE_A_PUNTO},
        {"a soldier, two uses", 2, 0, &soldado, 81, V_SOPLETEA_BICHO},
        {"a soldier, one use and the flag", 1, 1, &soldado, 81, V_SOPLETEA_BICHO},
        {"a soldier, one use, no flag", 1, 0, &soldado, 82, V_VETE_A_PUNTO},
        {"a soldier, no use left", 0, 1, &soldado, 82, V_VETE_A_PUNTO},
        {"a soldier, no blowtorch", -1, 0, &soldado, 82, V_VETE_A_PUNTO},
        {"a dead soldier", 3, 0, &muerto, 82, V_VETE_A_PUNTO},
    };
    for (const auto& c : casos) {
        Objeto herramienta(34, c.usos, c.bandera);
        if (c.usos >= 0) portados.Anade(&herramienta.bicho);
        Prueba({c.caso, &soplete, c.objetivo, c.cursor, c.tipo});
        portados.Vacia();
    }
    // The strict right click: a character without a status record keeps the tool.
    EXPECT_FALSE(soplete.IsCancelablePorClicDerecho(&otro));
    EXPECT_TRUE(soplete.IsCancelablePorClicDerecho(&p.bicho));
}

TEST_F(ManosPrueba, LaCizallaCortaAlambradasEnterasYTimones)
{
    AccionCursorCortaAlambrada cizalla;
    Bicho alambrada, electrica, cortada, timon, timonSinClase;
    alambrada.SetTipoCompor(31, nullptr);
    electrica.SetTipoCompor(91, nullptr);
    cortada.SetTipoCompor(31, nullptr);
    timon.SetTipoCompor(129, nullptr);
    timonSinClase.SetTipoCompor(129, nullptr);
    for (Bicho* b : {&alambrada, &electrica, &cortada, &timon, &soldado})
        b->SetEstado(PALABRA_COMPOR_1, GetClasesObjetivo(b) | 0x4000);
    sv.alambradas = {&alambrada, &electrica};
    const Caso casos[] = {
        {"a whole wire fence", &cizalla, &alambrada, 78, V_CORTA_ALAMBRADA},
        {"a whole electrifiable fence", &cizalla, &electrica, 78, V_CORTA_ALAMBRADA},
        {"a fence cut or being cut", &cizalla, &cortada, 79, V_VETE_A_PUNTO},
        {"a rudder", &cizalla, &timon, 78, V_CORTA_ALAMBRADA},
        {"a rudder without the cutting class", &cizalla, &timonSinClase, 79, V_VETE_A_PUNTO},
        {"a soldier with the class", &cizalla, &soldado, 79, V_VETE_A_PUNTO},
    };
    for (const Caso& c : casos) Prueba(c);
}

TEST_F(ManosPrueba, RepararSoloVehiculosYSinoAndaAunSinSuelo)
{
    AccionCursorReparaVehiculo repara;
    ASSERT_EQ(repara.InicializaFila(FilasAccionesCursor[24].parametros), 0);
    Bicho jeep, nido, canion, cama, sinHabitaculo;
    const std::pair<Bicho*, int32_t> habitaculos[] = {{&jeep, 6}, {&nido, 7}, {&canion, 8}, {&cama, 15}};
    for (const auto& [b, tipo] : habitaculos) {
        sv.palabras[b].hayHabitaculo = true;
        sv.palabras[b].habitaculo.tipo = tipo;
    }
    const Caso casos[] = {
        {"a jeep", &repara, &jeep, 49, V_REPARA_VEHICULO},
        {"a machine-gun nest", &repara, &nido, 48, V_VETE_A_PUNTO},
        {"a static cannon", &repara, &canion, 48, V_VETE_A_PUNTO},
        {"a bed", &repara, &cama, 48, V_VETE_A_PUNTO},
        {"no cabin", &repara, &sinHabitaculo, 48, V_VETE_A_PUNTO},
    };
    for (const Caso& c : casos) Prueba(c);
    const Orden sinSuelo = Apunta(repara, nullptr, RATON_CLIC, -1).second;
    EXPECT_EQ(sinSuelo.tipo, V_VETE_A_PUNTO) << "the point order goes without a floor polygon";
    EXPECT_EQ(sinSuelo.Get<ParametrosPunto>()->pos.poligono, nullptr);
    EXPECT_EQ(Apunta(repara, nullptr, RATON_SUELTA_DERECHO).second.tipo, V_NULO);
    p.Palabra(PALABRA_ESTADO) = ESTADO_YENDO_A_PUNTO;
    EXPECT_EQ(Apunta(repara, nullptr, RATON_SUELTA_DERECHO).second.tipo, V_DEJA_DE_IR);
}

TEST_F(ManosPrueba, InterrogarYElCautivo)
{
    AccionCursorInterrogaABicho interroga;
    AccionCursorOrdenaMirar mira;
    ASSERT_EQ(interroga.InicializaFila(nullptr), 0);
    EXPECT_EQ(interroga.InicializaFila(nullptr), 1) << "a second initialisation answers it already was";
    Bicho preso;
    preso.SetEstado(PALABRA_COMPOR_1, 0x400);
    const Caso casos[] = {
        {"someone who can be interrogated", &interroga, &preso, 166, V_INTERROGA_A_BICHO},
        {"a soldier that cannot", &interroga, &soldado, 167, V_VETE_A_PUNTO},
        {"the floor", &interroga, nullptr, 167, V_VETE_A_PUNTO},
        {"the captive looks anywhere", &mira, &soldado, 161, V_ORDENA_MIRAR},
    };
    for (const Caso& c : casos) Prueba(c);
    const Orden sinSuelo = Apunta(interroga, nullptr, RATON_CLIC, -1).second;
    EXPECT_EQ(sinSuelo.tipo, V_VETE_A_PUNTO) << "walking is ordered even where no floor is hit";
    EXPECT_EQ(sinSuelo.Get<ParametrosPunto>()->pos.poligono, nullptr);
    EXPECT_EQ(Apunta(mira, nullptr, RATON_CLIC, -1).second.tipo, V_ORDENA_MIRAR);

    // Moving the pointer while aiming turns the character, but not from a window nor toward
    // another scene.
    p.bicho.SetPoligono(GetPoligono(0, 1));
    Bicho ventana;
    const struct {
        const char* caso;
        uint32_t estado;
        Bicho* ventana;
        int32_t escena;
        int32_t tipo;
    } giros[] = {
        {"aiming", ESTADO_APUNTANDO, nullptr, 0, V_APUNTA_A_DIRECCION},
        {"not aiming", 0, nullptr, 0, V_NULO},
        {"aiming from a window", ESTADO_APUNTANDO, &ventana, 0, V_NULO},
        {"aiming toward another scene", ESTADO_APUNTANDO, nullptr, 1, V_NULO},
    };
    for (const auto& g : giros) {
        p.Palabra(PALABRA_ESTADO) = g.estado;
        p.bicho.SetObjetoPaso(PASO_VENTANA, g.ventana);
        interroga.MueveRaton(Evento(RATON_MUEVE, Punto(3, 3, g.escena, 0)), &p.bicho);
        EXPECT_EQ(Enviada().tipo, g.tipo) << g.caso;
    }
    p.bicho.SetObjetoPaso(PASO_VENTANA, nullptr);
    p.Palabra(PALABRA_ESTADO) = ESTADO_DIBUJANDO;
    EXPECT_FALSE(interroga.IsCancelablePorClicDerecho(&p.bicho));
}

// A right click stops a character walking to a point and does nothing to one standing. Whether
// it also gives the action up follows the action: the standard answer keeps the action only for a
// walking character, the strict one (blowtorch, wire cutters) also for one without a status record.
TEST_F(ManosPrueba, ElClicDerechoParaAlQueAndaYCancelaSegunLaAccion)
{
    int32_t resultado = -1;
    std::unique_ptr<AccionCursor> forzar(CreaAccionCursorCerradura<0>(FilasAccionesCursor[52].parametros, resultado));
    std::unique_ptr<AccionCursor> candado(CreaAccionCursorCerradura<1>(FilasAccionesCursor[53].parametros, resultado));
    AccionCursorAtonta atonta;
    AccionCursorAmordaza amordaza;
    AccionCursorDeslumbraBicho deslumbra;
    AccionCursorNarcotizaABicho narcotiza;
    AccionCursorCogeZodiac zodiac;
    AccionCursorUsarComidaPeces peces;
    AccionCursorGolpea golpea;
    AccionCursorUsaJeringuilla jeringuilla;
    AccionCursorRompeCuello cuello;
    AccionCursorAbreConSoplete soplete;
    AccionCursorCortaAlambrada cizalla;
    AccionCursorInterrogaABicho interroga;
    const struct {
        const char* caso;
        AccionCursor* accion;
        bool estricta;
    } casos[] = {
        {"knocking out", &atonta, false},
        {"gagging", &amordaza, false},
        {"dazzling", &deslumbra, false},
        {"drugging", &narcotiza, false},
        {"the boat", &zodiac, false},
        {"fish food", &peces, false},
        {"stun or knock", &golpea, false},
        {"the syringe", &jeringuilla, false},
        {"the neck", &cuello, false},
        {"picking a lock", forzar.get(), false},
        {"the padlock's key", candado.get(), false},
        {"the blowtorch", &soplete, true},
        {"the wire cutters", &cizalla, true},
        {"questioning", &interroga, false},
    };
    for (const auto& c : casos) {
        p.Palabra(PALABRA_ESTADO) = ESTADO_YENDO_A_PUNTO;
        EXPECT_EQ(Apunta(*c.accion, nullptr, RATON_SUELTA_DERECHO).second.tipo, V_DEJA_DE_IR) << c.caso;
        p.Palabra(PALABRA_ESTADO) = 0;
        EXPECT_EQ(Apunta(*c.accion, nullptr, RATON_SUELTA_DERECHO).second.tipo, V_NULO) << c.caso;
        if (c.accion == &interroga) continue;  // its own answer: the questioning test above
        EXPECT_TRUE(c.accion->IsCancelablePorClicDerecho(&p.bicho)) << c.caso << ": standing";
        p.Palabra(PALABRA_ESTADO) = ESTADO_YENDO_A_PUNTO;
        EXPECT_FALSE(c.accion->IsCancelablePorClicDerecho(&p.bicho)) << c.caso << ": walking";
        EXPECT_EQ(c.accion->IsCancelablePorClicDerecho(&otro), !c.estricta) << c.caso << ": without a status record";
    }
}

// The maximum distance as a saved game brings it back.
void PonMaximo(AccionCursorOrdenaIrAPunto& accion, float maximo2)
{
    uint8_t bytes[5] = {1};
    std::memcpy(bytes + 1, &maximo2, 4);
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return accion.Serializa(d, f); },
                             std::vector<uint8_t>(bytes, bytes + 5)),
              0);
    ASSERT_EQ(accion.GetMaxDistancia2(), maximo2);
}

TEST_F(ManosPrueba, ElCautivoVaSoloCercaDeQuienLoManda)
{
    AccionCursorOrdenaIrAPunto envia;
    ASSERT_EQ(envia.InicializaFila(nullptr), 0);
    Bicho cautivo;
    cautivo.SetEscenario(0);
    cautivo.SetPoligono(GetPoligono(0, 0));
    cautivo.PonPosicion({2, 5, 0});
    p.bicho.PonPosicion({25, 5, 0});
    p.bicho.SetPoligono(GetPoligono(0, 2));
    PonMaximo(envia, 100.0f);
    EXPECT_EQ(envia.GetCursor(Punto(20, 5, 0, 2), &p.bicho), 163) << "no captive";
    p.parametros.cautivo = &cautivo;
    const struct {
        const char* caso;
        float x;
        float maximo2;
        int32_t poligono;
        int32_t cursor;
    } casos[] = {
        {"close to the character", 20, 100, 2, 162},
        {"exactly at the maximum from the character", 15, 100, 1, 163},
        {"just inside the maximum", 15, 100.5f, 1, 162},
        {"close to the captive but far from the character", 3, 100, 0, 163},
        {"where the captive cannot walk, within the distance", 40, 1e6f, 2, 163},
        {"no floor", 20, 100, -1, 163},
    };
    for (const auto& c : casos) {
        PonMaximo(envia, c.maximo2);
        const PuntoCursor punto = Punto(c.x, 5, 0, c.poligono);
        EXPECT_EQ(envia.GetCursor(punto, &p.bicho), c.cursor) << c.caso;
        envia.ProcesaRaton(Evento(RATON_DOBLE_CLIC, punto), &p.bicho);
        const Orden o = Enviada();
        EXPECT_EQ(o.tipo, c.cursor == 162 ? V_ORDENA_IR_A_PUNTO : V_NULO) << c.caso;
        if (c.cursor == 162) EXPECT_EQ(o.correr, 1) << c.caso;
    }
    envia.Reinicia();
    EXPECT_EQ(envia.GetMaxDistancia2(), 0.0f) << "a reset forgets the maximum";
}

// The actions with fields of their own save them after `inicializada`.
TEST_F(ManosPrueba, LasAccionesConCamposLosGuardan)
{
    int32_t resultado = -1;
    std::unique_ptr<AccionCursor> candado(CreaAccionCursorCerradura<1>(FilasAccionesCursor[53].parametros, resultado));
    AccionCursorReparaVehiculo repara;
    ASSERT_EQ(repara.InicializaFila(FilasAccionesCursor[24].parametros), 0);
    AccionCursorAbreConSoplete soplete;
    ASSERT_EQ(soplete.InicializaFila(nullptr), 0);
    Objeto herramienta(34, 3, 0);
    portados.Anade(&herramienta.bicho);
    soplete.IsValidoSobreBicho(&soldado, &p.bicho);
    const struct {
        const char* caso;
        AccionCursor* accion;
        std::vector<uint8_t> bytes;
    } casos[] = {
        {"the padlock mode", candado.get(), {1, 1, 0, 0, 0}},
        {"the repair row", &repara, {1, 48, 0, 0, 0, 49, 0, 0, 0, 20, 0, 0, 0, 104, 0, 0, 0, 21, 0, 0, 0}},
        {"the blowtorch after a soldier", &soplete, {1, 1}},
    };
    for (const auto& c : casos) {
        const std::vector<uint8_t> bytes =
            GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c.accion->Serializa(d, f); });
        EXPECT_EQ(bytes, c.bytes) << c.caso;
        const std::vector<uint8_t> corto(bytes.begin(), bytes.end() - 1);
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c.accion->Serializa(d, f); }, corto), 1)
            << c.caso << ": a save read short";
    }
    portados.Vacia();
}

}  // namespace
