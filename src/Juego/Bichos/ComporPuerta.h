// A hinged door, hatch or hole through which characters pass from one side of a wall to the
// other. It publishes its passage record (`DatosPuerta`, behaviour kind 2) into its owner, swings
// one or two leaves (3D graphic instances) open and shut, keeps the owner in the world's lists
// only while something happens, and reacts to the characters heading for it or working on it,
// to the other side of the same opening (the linked door), to a blowtorch, a forced lock, a cut
// padlock, a kick and an explosion. Both sides of an opening open, close, break and unlock
// together.
//
// States: 0 shut, 1 open, 2 swinging, 3 being forced ajar, 4 knocked down (for good). A swing
// takes 12 ticks of 7.5 degrees (10 once the door was forced ajar); an open door closes when its
// zone (both zones, for a pair) is empty or 30 ticks after it opened.
//
// Life: created by class name -> `Inicializa` -> `SetDueno` (publishes the record, the access
// points) -> event 77 with the linked door -> `PostActualiza` (the mission's door flags, the
// presence zone, the leaves, the selection volume) -> ticks and events.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Juego/Animadores/InstanciaGrafica.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Mapa/VolumenEspecial.h"

class Ruido;

class ComporPuerta : public ComporConGrabacion {
public:
    enum Estado : int32_t { CERRADA = 0, ABIERTA = 1, GIRANDO = 2, FORZANDOSE = 3, DERRIBADA = 4 };
    enum TipoPuerta : int32_t {
        PUERTA = 0,
        TRAMPILLA_SUBMARINA = 1,
        PASO_ENTRE_INTERIORES = 2,
        AGUJERO = 3,
        AVION = 4,
        PUERTA_SUBMARINA_AGACHADO = 5,
        PUERTA_ACUATICA = 6,
        PUERTA_ESCALA = 7,
    };

    // The events a door takes; their parameter is given with each.
    static constexpr int32_t EVENTO_IMPACTO = 5;  // an impact record
    static constexpr int32_t EVENTO_DIRIGIDO = 75;  // the character heading for the door
    static constexpr int32_t EVENTO_ENLAZA = 77;  // the door bicho of the other side
    static constexpr int32_t EVENTO_SOPLETE = 78;
    static constexpr int32_t EVENTO_DERRIBO = 79;
    static constexpr int32_t EVENTO_FORZADA = 131;
    static constexpr int32_t EVENTO_MANIPULADA = 133;
    static constexpr int32_t EVENTO_SOLTADA = 134;
    static constexpr int32_t EVENTO_CANDADO_CORTADO = 220;

    // The worked-on values a character in the zone sets on the door.
    static constexpr int32_t MANIPULA_ABRIR = 1;
    static constexpr int32_t MANIPULA_PATADA = 3;
    static constexpr int32_t TICKS_GIRO = 12;
    static constexpr int32_t TICKS_GIRO_ENTORNADA = 10;
    static constexpr int32_t TICKS_FORZADO = 2;
    static constexpr int32_t TICKS_ABIERTA = 30;
    static constexpr int32_t EDAD_MAXIMA_USUARIO = 50;
    static constexpr int32_t TAM_FICHERO = 70;
    static constexpr int32_t TAM_CAMBIO_MAPA = 60;
    static constexpr float RADIO_ZONA = 30.0f;
    static constexpr float ALTURA_ZONA = 1.0f;

    // A character that recently headed for the door, and the ticks since.
    struct UsuarioPuerta {
        int32_t edad = 0;
        Bicho* bicho = nullptr;
    };

    ~ComporPuerta() override;
    uint8_t Libera() override;
    void Actualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;
    int32_t Inicializa(const NodoDatos* nodo) override;
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void QuitaDueno() override;
    void PublicaTipo() override;
    void PostActualiza() override;

    const DatosPuerta& GetDatos() const { return datos; }
    DatosPuerta& GetDatos() { return datos; }
    int32_t GetEstado() const { return estado; }
    int32_t GetTicksGiro() const { return ticksGiro; }
    int32_t GetTicksAbierta() const { return ticksAbierta; }
    int32_t GetRetenciones() const { return retenciones; }
    bool IsEntornada() const { return entornada != 0; }
    bool IsAlarmaSonando() const { return alarmaSonando != 0; }
    int32_t GetTicksAlarma() const { return ticksAlarma; }
    bool IsPateada() const { return pateadaAhora != 0; }
    bool IsDerriboPendiente() const { return derriboPendiente != 0; }
    int32_t GetIdZona() const { return idZona; }
    uint32_t GetAnguloHoja(int32_t i) const { return angulosHoja[i & 1]; }
    uint32_t GetAnguloAbierta() const { return anguloAbierta; }
    const std::vector<UsuarioPuerta>& GetUsuarios() const { return usuarios; }
    ComporPuerta* GetEnlazada() const;
    // The leaf special volume of an interior door (0 or 1); null when it has none.
    const VolumenEspecial* GetVolumenHoja(int32_t i) const { return volumenesHoja[i & 1].get(); }

    // The leaf graphic i (0 or 1), none past the door's leaves or where no graphic was made.
    InstanciaGrafica* GetHojaGrafica(int32_t i) const { return i >= 0 && i < numHojas ? hojas[i].get() : nullptr; }

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;

private:
    // Configuration and animation state.
    uint8_t conMarco = 0;  // "MARCO_PUERTA" gave a whole frame
    uint8_t pateadaAhora = 0;
    uint8_t derriboPendiente = 0;
    uint8_t animar = 1;  // "ANIMAR"
    int32_t radioCharco = 0;  // "RADIO_CHARCO"
    Vector3D posCharco;  // "POS_CHARCO"
    int32_t estado = CERRADA;
    int32_t idZona = -1;
    int32_t ticksGiro = 0;
    uint8_t enInterior = 0;  // "EN_INTERIOR"
    char ficheroHoja[TAM_FICHERO] = {};  // "ABI"
    char ficheroHojaDoble[TAM_FICHERO] = {};  // "ABI_DOBLE"
    char cambioMapa[TAM_CAMBIO_MAPA] = {};  // "CAMBIO_MAPA"
    int32_t indiceCambioMapa = -1;
    uint32_t angulosHoja[2] = {};
    uint32_t anguloAbierta = 0;
    int32_t ancho = 0, alto = 0, grosor = 0;  // "ANCHO", "ALTO", "GROSOR"
    Vector3D pivotes[2];  // "POS_GRAFICO", "POS_GRAFICO_DOBLE"
    Vector3D marco[4];
    uint8_t doble = 0;  // "DOBLE"
    uint8_t entornada = 0;  // forced ajar: later swings are shorter
    uint8_t abriendo = 0;
    uint8_t alarmaSonando = 0;
    uint32_t codigoAlarma = 0;  // "PUERTA_FLI_ALARMA"
    int32_t ticksAlarma = 0;
    int32_t sonidoAlarma = 0;
    float alturaZonaSel = 0.0f;  // "ALTURA_ZONASEL"
    int32_t ticksAbierta = 0;
    int32_t numHojas = 1;

    DatosPuerta datos;

    std::vector<UsuarioPuerta> usuarios;
    std::vector<Bicho*> reservados;  // never filled; only saved and loaded
    std::unique_ptr<InstanciaGrafica> hojas[2];
    std::unique_ptr<VolumenEspecial> volumenesHoja[2];
    Bicho* reservado = nullptr;  // never set; only saved and loaded
    Ruido* ruidoAlarma = nullptr;
    int32_t retenciones = 0;
    uint8_t seleccionDada = 0;
    int32_t alturaSel = 0, anchuraSel = 0, despAtras = 0, despAltura = 0;

    bool IsConHojas() const { return ficheroHoja[0] != '\0'; }
    bool IsHojasCreadas() const;
    // Each made leaf takes its frame polygon (its outline, height "ALTO") and, with a whole
    // "MARCO_PUERTA", the door's frame quad.
    void DaMarcos();
    // The frame quad shown or not on every made leaf.
    void ActivaMarcos(uint8_t activo);
    // A swing tick advances when the door is animated and its leaves, if it has any, exist.
    bool IsGiroPosible() const { return animar != 0 && (!IsConHojas() || IsHojasCreadas()); }
    void EnvejeceUsuarios();
    void PasoCerrada();
    void PasoAbierta();
    void PasoGiro();
    void PasoForzado();
    void EmpiezaGiro(bool abrir);
    void AcabaGiro();
    void Fuerza();
    void Derriba();
    void DerribaAmbas();
    void ColocaHojas();
    void ColocaVolumenesHoja();
    void CreaVolumenesHoja();
    void QuitaVolumenesHoja();
    void CreaHojas();
    void CreaZonaSeleccion();
    void SuenaPuerta(const char* codigo, float volumen) const;
    void ParaAlarma();
    // Leaves EJEC when idle: shut, no recent users, no holds, no alarm ringing.
    void SaleDeEjecSiOciosa();
    // The worked-on value of the first bicho in the zone working on this door with one of the
    // two values; 0 when none.
    int32_t BuscaManipulador(Bicho** quien) const;
    bool ZonaVacia(int32_t id) const;
    void ReglaReinicio() const;
    void CalculaAccesos();
};
