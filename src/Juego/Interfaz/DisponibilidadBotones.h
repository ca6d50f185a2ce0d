// Which buttons of a backpack panel are available each tick, which one shows pressed, which are
// drawn switched off and what counts they show. The rules first decide the character's situation
// (blocked, on foot, in a vehicle, swimming, diving, in ambush...), then the availability of
// every item kind in that situation, then the count of an available button from its element.
//
// Everything the rules read of the character is gathered first into `EstadoBotones`
// (`LeeEstadoBotones` fills it from the character, its status record and its carried items), so
// the rules themselves are a pure function of that record and can be run for many panels a tick.
// What a character's record does not hold yet (the vehicle's cabin and seat, an escort partner,
// an ambush place, the interior links, the motor's refusal of orders, a required companion) keeps
// the value of its absence: no cabin, no partner, no ambush place, no link, orders accepted, the
// companion near.
//
// Situations: 0 none, 1 blocked, 2 a passive state, 3 on foot, 4 and 5 escorting, 6 in a vehicle,
// 7 swimming, 8 diving, 9 ambush, 10 held, 11, 12 interior, 13, 14 at a lookout, 15, 16, 17, 18
// apart from the companion.
#pragma once

#include <cstdint>

class Bicho;
struct DescriptorElemento;

enum SituacionBotones : int32_t {
    SITUACION_NINGUNA = 0,
    SITUACION_BLOQUEADO = 1,
    SITUACION_PASIVA = 2,
    SITUACION_A_PIE = 3,
    SITUACION_ESTADO_28 = 4,
    SITUACION_ESCOLTANDO = 5,
    SITUACION_VEHICULO = 6,
    SITUACION_NADANDO = 7,
    SITUACION_BUCEANDO = 8,
    SITUACION_EMBOSCADA = 9,
    SITUACION_RETENIDO = 10,
    SITUACION_ESTADO_12 = 11,
    SITUACION_INTERIOR = 12,
    SITUACION_ESTADO_18_19 = 13,
    SITUACION_ATALAYA = 14,
    SITUACION_POSTURA = 15,
    SITUACION_EXAMINAR_16 = 16,
    SITUACION_EXAMINAR_17 = 17,
    SITUACION_APARTADO = 18,
    NUM_SITUACIONES_BOTONES = 19,
};

// The item kinds the rules tell apart (from the item's name); every other item is `BOTON_OTRO`.
enum TipoBoton : int32_t {
    BOTON_OTRO = 0,
    BOTON_CUCHILLO,
    BOTON_CUCHILLO_LANZABLE,
    BOTON_BOMBA_TIEMPO,
    BOTON_BOMBA_ACT,
    BOTON_SENUELO,
    BOTON_ZODIAK,
    BOTON_INSIGNIA,
    BOTON_BOTIQUIN,
    BOTON_TENAZAS,
    BOTON_SOPLETE,
    BOTON_LANZALLAMAS,
    BOTON_GRANADA,
    BOTON_BOMBA_GAS,
    BOTON_BAZOOKA,
    BOTON_PRISMATICOS,
    BOTON_DETECTOR,
    BOTON_MINA,
    BOTON_MINACONTRACARRO,
    BOTON_GANZUA,
    BOTON_MOLOTOV,
    BOTON_COMIDAPERRO,
    BOTON_COMIDA_PERRO_NARCOTIZADA,
    BOTON_LANZARTABACO,
    BOTON_ESCALA_ENROLLABLE,
    BOTON_CEPO,
    BOTON_PALA,
    BOTON_SOLTAR_A_BRUNDO,
    BOTON_ESCALA_DE_SABANAS,
    BOTON_PISTOLA,
    BOTON_AGACHARSE,
    BOTON_LEVANTARSE_NORMAL,
    BOTON_AGACHARSE_LEVANTARSE,
    BOTON_EXAMINAR,
    BOTON_REPARAR,
    BOTON_ENTERRARSE,
    BOTON_SENUELOON,
    BOTON_SENUELOOFF,
    BOTON_RIFLE,
    BOTON_DISFRAZSOLDADO,
    BOTON_DISFRAZCABO,
    BOTON_DISFRAZOFICIAL,
    BOTON_DISFRAZSOLDADOJAPONES,
    BOTON_DISFRAZCIVIL,
    BOTON_PINTALABIOS,
    BOTON_SILBATO,
    BOTON_JERINGUILLA,
    BOTON_PONER_TRAJE_BUZO,
    BOTON_QUITAR_TRAJE_BUZO,
    BOTON_GOLPEAR,
    BOTON_PEGARSE_A_BICHO,
    BOTON_PONER_VESTIDOMIRELDA,
    BOTON_PONER_VESTIDOMIRELDA_JAPO,
    BOTON_QUITAR_VESTIDOMIRELDA,
    BOTON_PONER_TRAJEPRESO,
    BOTON_QUITAR_TRAJEPRESO,
    BOTON_METRALLETA,
    BOTON_RIFLECORTO,
    BOTON_CABLETRAMPA,
    BOTON_INTERROGAR,
    BOTON_MUNECO,
    BOTON_LATA_COMIDA,
    BOTON_APOSTAR_NOMAS,
    BOTON_LADRAR_DISTRAER,
    BOTON_NARCOTICOS,
    BOTON_BOTELLA,
    BOTON_COGER_ZODIAK,
    BOTON_ACTIVADOR_1,
    BOTON_ACTIVADOR_2,
    BOTON_ACTIVADOR_3,
    BOTON_ACTIVADOR_4,
    BOTON_ACTIVADOR_5,
    BOTON_GOLPEAR_CON_BOTELLA,
    BOTON_GARFIO,
    BOTON_BOMBA_HUMO,
    BOTON_BOTELLA_NARCOTIZADA,
    BOTON_FLAUTA,
    BOTON_ESPIAMIRAR,
    BOTON_ESPIAIRA,
    BOTON_SALIR,
    BOTON_TECLADOON,
    BOTON_TECLADOOFF,
    BOTON_DESPEGAR,
    BOTON_ATERRIZAR,
    BOTON_SUMERGIR,
    BOTON_EMERGER,
    BOTON_USARCOMIDAPECES,
    BOTON_DISPARAR_ARPON,
    BOTON_ASOMAR_BUCEANDO,
    BOTON_DESASOMAR_BUCEANDO,
    BOTON_RIFLE_ASOMADO,
    BOTON_INT_EXT_VEHICULO,
    NUM_TIPOS_BOTON,
};

// The count an available button shows, by its element.
enum ContadorBoton : int32_t {
    CONTADOR_NINGUNO = 0,
    CONTADOR_PISTOLA,
    CONTADOR_METRALLETA,
    CONTADOR_RIFLECORTO,
    CONTADOR_ARPON,
    CONTADOR_CUCHILLOS,
    CONTADOR_BOMBAS_TIEMPO,
    CONTADOR_BOMBAS_REMOTAS,
    CONTADOR_FUSIL,
    CONTADOR_BOTELLAS,
    CONTADOR_GRANADAS,
    CONTADOR_TABACO,
    CONTADOR_BAZOOKA,
    CONTADOR_MINAS,
    CONTADOR_MINAS_CONTRACARRO,
    CONTADOR_JERINGUILLA,
    CONTADOR_MOLOTOV,
    CONTADOR_BOMBAS_HUMO,
    CONTADOR_BOMBAS_GAS,
    CONTADOR_BOTELLAS_NARCOTIZADAS,
    CONTADOR_GOLPEAR_CON_BOTELLA,
    CONTADOR_BOTIQUIN,
    CONTADOR_PALA,
    CONTADOR_SOPLETE,
    CONTADOR_NARCOTICOS,
};

// The item kind of an item name ("IT_PISTOLA_S"...; compared without regard to case) and the
// count of an element name ("PISTOLA"...).
TipoBoton GetTipoBoton(const char* nombreItem);
ContadorBoton GetContadorBoton(const char* nombreElemento);

// What a button of the panel is: its element (the descriptor's id), its kind and its count.
struct FichaBoton {
    int32_t elemento = 0;
    TipoBoton tipo = BOTON_OTRO;
    ContadorBoton contador = CONTADOR_NINGUNO;
};
FichaBoton GetFichaBoton(const char* nombreItem, int32_t elemento);

// The ammunition value of unlimited rounds, shown as -1.
constexpr int32_t MUNICION_SIN_LIMITE = 32000;

// Everything the rules read.
struct EstadoBotones {
    // ---- The panel ----
    bool reproduciendo = false;  // the panel plays its order queue back
    // ---- The character ----
    bool necesitaCompanero = false;  // option bit 22
    bool companeroCerca = true;
    bool puedePintalabios = false;  // option bit 9
    bool conParametros = false;
    bool fueraDeCombate = false;  // bit 0 of the entity state
    bool agachado = false;  // bit 7 of the entity state
    bool visto = false;  // bit 2 of the entity state
    bool ocupado = false;  // bits 2 and 5 of the status word
    bool motorRechazaOrdenes = false;
    bool enlaceInterior = false;  // either interior link
    int32_t estadoFisico = 0;
    int32_t vida = 0, vidaMaxima = 0;
    // ---- The status record ----
    uint64_t equipo = 0;
    uint32_t estado = 0, estado2 = 0, estado3 = 0;
    float oxigeno = 100.0f, esfuerzo = 100.0f, resistencia = 100.0f;
    int32_t municionPistola = 0, municionFusil = 0, municionRifleCorto = 0, municionMetralleta = 0;
    int32_t municionArpon = 0, municionBazooka = 0;
    int32_t numCuchillos = 0, numBotellas = 0, numBotellasNarcotizadas = 0, dosisJeringuilla = 0, numAmpollas = 0;
    int32_t dosisNarcotico = 0, numBombasTiempo = 0, numBombasRemotas = 0, numCargas = 0, numMinas = 0;
    int32_t numMinasContraCarro = 0, numCigarros = 0, numGranadas = 0, numBombasGas = 0, numBombasHumo = 0;
    int32_t numMolotovs = 0, combustibleSoplete = 0;
    int32_t traje = 0, rangoDisfraz = 0;
    // ---- Carried items ----
    bool llevaSenuelo = false;  // a decoy device (item kind 93)
    int32_t estadoSenuelo = 0;  // its target's state byte: 0 untriggered, else triggered
    int32_t datoBotiquin = 0;  // first word of the carried first-aid kit (kind 29)
    int32_t datoPala = 0;  // first word of the carried shovel (kind 72)
    // ---- Vehicle ----
    bool pasajeroNormal = false;  // the cabin lists the character with its second byte 0
    bool conHabitaculo = false;
    int32_t tipoVehiculo = 0;  // the vehicle's behaviour kind
    bool marcaVehiculo = false;  // the vehicle data's flag byte
    bool asientoMarcado = false;  // the character's seat flag
    int32_t palabraVehiculo = 0;  // first word of the vehicle's data
    int32_t estadoVehiculo = 0;  // the aircraft's state value
    bool lugarAterrizaje = false;  // the aircraft's landing-place test
    // ---- Escort ----
    bool conPareja = false;
    int32_t tipoPareja = 0;  // the partner's behaviour kind
    int32_t etapaDistraccion = 0, modoPareja = 0;
    // ---- Ambush ----
    bool emboscadaLista = false;  // the ambush place's ready byte
    int32_t modoArmaEmboscada = 0;
    bool enVentana = false;
    bool ventanaPermiteHumo = false;  // bit 5 of the window passage's flags
};

// Gathers the record of a character; `reproduciendo` is the panel's playback.
void LeeEstadoBotones(const Bicho* bicho, bool reproduciendo, EstadoBotones& e);

SituacionBotones GetSituacionBotones(const EstadoBotones& e);

// `IsSenueloActivable` for the decoy buttons (`tipo` SENUELOON, SENUELOOFF or an activator):
// whether the decoy counts, and whether that button is switched off.
bool IsSenueloActivable(const EstadoBotones& e, TipoBoton tipo, bool& apagado);

// One button's verdict: available, switched off, and how it shows pressed (`ACTIVO_USUAL`: when
// it is the current item).
enum ActivoBoton : int8_t { ACTIVO_NUNCA = 0, ACTIVO_SIEMPRE = 1, ACTIVO_USUAL = 2 };
struct ResultadoBoton {
    bool disponible = false;
    bool apagado = false;
    ActivoBoton activo = ACTIVO_USUAL;
};
ResultadoBoton EvaluaBoton(SituacionBotones situacion, TipoBoton tipo, const EstadoBotones& e);

// The count an available button shows and whether it is drawn in red; -1 for none.
int32_t GetNumeroBoton(ContadorBoton contador, const EstadoBotones& e, bool& rojo);

// The item descriptors of one tick: one per button, in order, into `salida` (room for `n`).
// `actual` is the index of the current item (-1 none). True when the current item must be
// released (the panel then releases it and chooses its cursor action again).
bool LlenaBotones(const EstadoBotones& e, const FichaBoton* botones, int32_t n, int32_t actual,
                  DescriptorElemento* salida);
