// The invasion mission (QZ): enough civilians must survive; the German soldiers first flee north
// and south in two script groups; after an allied radio call they attack in waves, each wave a
// script group (and perhaps tanks) that goes on until enough of it has fallen or its time is up;
// then the Germans left must come down to a given number.
#pragma once

#include <cstdint>
#include <vector>

#include "Juego/Intendencia/ListasBichos.h"
#include "Juego/Intendencia/LogicaMision.h"
#include "base/EnlaceLista.h"

class LogicaQZ : public LogicaMision {
public:
    static constexpr int32_t TAM_NOMBRE = 32;
    enum Estado : int32_t {
        ESPERANDO_ACTIVAR_HUIDA_ALEMANES = 0,
        ESPERANDO_FINALIZAR_HUIDA_ALEMANES = 1,
        ESPERANDO_ACTIVAR_OLEADAS = 2,
        ESPERANDO_FIN_OLEADAS_INVASION = 3,
        ESPERANDO_ANIQUILACION_ALEMANES_RESTANTES = 4,
        ESPERANDO_EVENTO_FINAL = 5,
        MISION_CUMPLIDA = 6,
    };
    struct Tanque {
        char nombre[TAM_NOMBRE] = {};  // "TOKEN"
        uint32_t evento = 0;  // "EVENTO_ACTIVACION"
        int32_t retardo = 0;  // "RETARDO_ACTIVACION", ticks
        Enlace<Bicho> bicho;
    };
    struct Oleada {
        int32_t tiempo = -1;  // "TIEMPO_FINALIZAR", ticks; -1: no limit
        int32_t porcentaje = 0;  // "PORCENTAJE_MUERTOS_PARA_FINALIZAR"
        int32_t quedanVivos = 0;  // members that may stay alive
        uint32_t evento = 0;  // "EVENTO_PARA_INICIAR"
        char grupo[TAM_NOMBRE] = {};  // "GRUPO"
        int32_t indiceGrupo = -1;
        std::vector<Tanque> tanques;  // "TANQUES"
    };

    using LogicaMision::LogicaMision;
    ~LogicaQZ() override;
    int32_t Lee(const NodoDatos* nodo) override;
    void Termina() override;
    int32_t GetTipo() const override { return LOGICA_QZ; }
    void RecibeEvento(uint32_t codigo) override;
    void NotificaMuerte(Bicho* bicho) override;
    void Actualiza() override;
    void Inicia() override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    static const char* GetNombreEstado(int32_t estado);

    // The German soldiers flee into the two escape groups.
    void LanzaHuida();
    void IniciaOleada(int32_t indice);
    void RecogeAlemanesRestantes();

    int32_t flagChusmaMuertos = -1;
    int32_t flagChusmaEnZona = -1;
    int32_t flagVipsEnZona = -1;
    int32_t flagMisionCumplida = -1;
    int32_t zonaSalvacion = -1;
    int32_t zonaNorte = -1;
    int32_t zonaHuidaNorte = -1;
    int32_t zonaHuidaSur = -1;
    int32_t zonaReservaOleadas = -1;
    int32_t escNoHuyen = -1;
    int32_t escHuyenNorte = -1;
    uint32_t eventoLanzarHuida = 0;
    uint32_t eventoBriefingIntermedio = 0;
    uint32_t eventoRadioTelk = 0;
    uint32_t eventoRadioAliado = 0;
    char grupoHuidaNorte[TAM_NOMBRE] = {};
    char grupoHuidaSur[TAM_NOMBRE] = {};
    int32_t indiceHuidaNorte = -1;
    int32_t indiceHuidaSur = -1;
    char tokenTelk[TAM_NOMBRE] = {};
    int32_t porcentajeChusma = 0;
    int32_t maxAlemanesVivos = 0;
    int32_t estado = ESPERANDO_ACTIVAR_HUIDA_ALEMANES;
    int32_t oleadaActual = 0;
    int32_t temporizador = 0;
    int32_t interruptorLanzada = -1;
    int32_t interruptorPreparada = -1;
    uint8_t norteEnSitio = 0;
    uint8_t surEnSitio = 0;
    uint8_t radioAliado = 0;
    uint8_t cocoRecibido = 0;
    uint8_t cuqzRecibido = 0;
    std::vector<Oleada> oleadas;
    // The two debug switches ("DEPURACION").
    uint8_t huidaAlemanes = 0;
    uint8_t huidaConTeclas = 0;
    ListaBichos civiles;
    ListaBichos restantes;

private:
    void Reinicia();
    int32_t LeeOleadas(const NodoDatos* nodo);
    bool SigueOleada(Oleada& o);
    int32_t SerializaEstado(int32_t direccion, FlujoGrabaCarga* flujo, uint32_t& numOleadas);
    int32_t SerializaOleadas(int32_t direccion, FlujoGrabaCarga* flujo, uint32_t numOleadas);
};
