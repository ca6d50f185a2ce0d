// A window in a facade: a passage between the street side and a room through which characters
// look, climb, squeeze, jump down or hang a ladder or a hook. It publishes its record
// (`DatosVentana`, behaviour kind 1) into its owner, may make its own counterpart on the other side
// (a clone entity whose record leads back), keeps the characters that recently used it and, for a
// while, marks itself interesting for enemy grenadiers.
#pragma once

#include <cstdint>
#include <vector>

#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/DatosVentana.h"

class Cable;

class ComporVentana : public ComporConGrabacion {
public:
    ~ComporVentana() override { DestruyeBase(); }
    // Nothing is built at configuration that needs releasing: only the flag is cleared.
    uint8_t Libera() override { return 0; }
    int32_t Inicializa(const NodoDatos* nodo) override;
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void QuitaDueno() override;
    // After a saved game: the record published again.
    void PublicaTipo() override;
    void PostActualiza() override;
    void Actualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;

    // The events a window takes; their parameter is given with each.
    static constexpr int32_t EVENTO_IMPACTO = 5;  // an impact record
    static constexpr int32_t EVENTO_USO = 76;  // the character using the window
    static constexpr int32_t EVENTO_ENLAZA = 77;  // the window bicho of the other side
    static constexpr int32_t EVENTO_SUELTA_RETENCION = 78;
    static constexpr int32_t EVENTO_INTERESANTE = 231;  // interesting for grenadiers
    static constexpr int32_t EVENTO_YA_NO_INTERESANTE = 232;
    // How long a use keeps a character among the recent users.
    static constexpr int32_t EDAD_MAXIMA_USUARIO = 50;

    // A character that used the window, and the ticks since.
    struct UsuarioVentana {
        int32_t edad = 0;
        Bicho* bicho = nullptr;
    };

    // Configuration.
    char nombreCable[70] = {};  // "CABLE"
    char nombreCanalon[70] = {};  // "CANALON"
    uint8_t clonar = 0;  // "CLONAR"
    uint8_t clonPuedeMirar = 0;  // "SE_PUEDE_MIRAR_DESDE_CLON"
    uint8_t clonAnguloForzado = 0;  // "MEJOR_ANGULO_FORZADO_CLON"
    uint8_t clonPuedeColarse = 0;  // "PUEDEN_COLARSE_DESDE_CLON"
    uint8_t enListas = 0;  // the owner is in VISI and EJEC on the window's account
    uint8_t salidaPendiente = 0;  // it leaves them once users and interest have lapsed
    uint8_t clonPuedeColgarGancho = 0;  // "CLON_PUEDE_COLGAR_GANCHO"
    uint8_t clonTieneSuelo = 0;  // "CLON_TIENE_SUELO"
    uint8_t clonSinDummys = 0;  // "CLON_NO_DIBUJA_DUMMYS"
    int32_t ticksInteres = 0;
    int32_t duracionInteres = 20;  // "TICKS_VENTANA_INTERESANTE_GRANADEROS"
    uint32_t clonMejorAngulo = 0;  // "MEJOR_ANGULO_CLON"

    DatosVentana datos;  // published as the owner's kind data
    std::vector<Bicho*> usuarios;
    std::vector<UsuarioVentana> recientes;

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_VENTANA; }
    void* GetDatosTipo() override { return &datos; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof datos; }

private:
    void Publica();
    void EntraEnListas();
    void CreaClon();
    // The ground below the outside, for a window read from data; false when none is near.
    bool BuscaSueloExterior();
    void CalculaPuntosEscala();
    void CalculaPuntosGanchoClon();
};
