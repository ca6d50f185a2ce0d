#pragma once
// What the player session needs of the subsystems above this library. Each is filled in by its
// owner when it is built (the application object, the profiles and campaign, the running
// mission); until then the session works without it: requests are not made, nothing is
// recorded, and a simple save or load fails.
#include <cstdint>

class Bicho;

// One player profile's campaign progress, as the session hands it on; the campaign defines it.
class ProgresoPerfil {
public:
    virtual ~ProgresoPerfil() = default;
};

// The application object's deferred requests.
class AplicacionSesion {
public:
    virtual ~AplicacionSesion() = default;
    virtual void PideIniciarMision(const char* carpeta, const char* fichero, bool soloBriefing) = 0;
    virtual void PideComandoDosTextos(const char* carpeta, const char* fichero) = 0;
    virtual void PideComandoTresTextos(const char* carpeta, const char* fichero, const char* texto, int32_t valor1,
                                       int32_t valor2) = 0;
    virtual void PideRolling(const char* fichero, const char* carpetaCapturas, uint8_t modoTerminal,
                             uint8_t cursorVisible, uint8_t traza, uint8_t lecturaDirecta, uint8_t reproduccion) = 0;
    virtual void PideCargarPartida(const char* fichero) = 0;
    virtual void PideGrabarPartida(const char* fichero) = 0;
    // Marks the application's network game so that it loads its saved game.
    virtual void PideCargaRed() = 0;
    virtual void SetCursorVisible(bool visible) = 0;
};

// The player profiles, the difficulty kept with them, the campaign mission list and the load
// and save progress screen.
class CampanaSesion {
public:
    virtual ~CampanaSesion() = default;
    virtual ProgresoPerfil* BuscaProgreso(int32_t perfil) = 0;
    virtual void MarcaMision(int32_t perfil, const char* carpeta, const char* fichero) = 0;
    // `ficheroSiguiente` is null when no mission follows.
    virtual void GrabaResultados(int32_t perfil, const char* carpeta, const char* fichero, const int32_t valores[9],
                                 const char* carpetaSiguiente, const char* ficheroSiguiente) = 0;
    virtual int32_t SetDatosSlot(int32_t perfil, int32_t slot, const char* descripcion, const char* fecha,
                                 const char* hora) = 0;
    virtual void SetDificultadActual(int32_t nivel) = 0;

    // The campaign mission list; the look-ups answer -1 when the list has no such mission.
    virtual bool HayListaMisiones() = 0;
    virtual int32_t BuscaMision(const char* fichero, const char* carpeta) = 0;
    virtual int32_t GetIndiceSiguiente(int32_t indice) = 0;
    virtual int32_t GetIndiceSiguientePrincipal(int32_t indice) = 0;
    // The file name and folder of the entry at that index; false when there is none.
    virtual bool GetMision(int32_t indice, const char*& fichero, const char*& carpeta) = 0;
    // Whether a world runs a mission whose ending record reports it complete or has no
    // objectives to complete.
    virtual bool IsMisionActualCompletada() = 0;

    // The load/save progress screen: mode 0 or 1 load, 2 save.
    virtual void EmpiezaPantallaCarga(int32_t modo) = 0;
    virtual void TerminaPantallaCarga() = 0;
};

// The running mission and its world, as the simple save file sees them.
class MisionSesion {
public:
    virtual ~MisionSesion() = default;
    virtual bool HayMision() = 0;
    virtual const char* GetFicheroMision() = 0;
    virtual const char* GetCarpetaMision() = 0;
    // Loads the mission with its world; 0 on success.
    virtual int32_t CargaMision(const char* carpeta, const char* fichero) = 0;
    // The camera record of the viewers into a buffer of 1024 bytes: its size (0 to 255), 0
    // without viewers. A record of that size is given back on load.
    virtual uint32_t GetVistaCamara(uint8_t* buffer) = 0;
    virtual void SetVistaCamara(const uint8_t* registro, uint32_t tamano) = 0;
    // The world's bichos in list order.
    virtual int32_t GetNumBichos() = 0;
    virtual Bicho* GetBicho(int32_t indice) = 0;
    virtual Bicho* BuscaBicho(const char* nombre) = 0;
    // The bicho's 32-byte name field, as it is.
    virtual void GetNombreBicho(const Bicho* bicho, char* nombre32) = 0;
    // A position record (x, y, z, heading, scenario: 20 bytes) into a buffer of 1024 bytes:
    // its size, 0 when there is nothing to record. Placing checks the size it is given.
    virtual uint32_t GetPosicionCompleta(Bicho* bicho, uint8_t* buffer) = 0;
    virtual void SetPosicionCompleta(Bicho* bicho, const uint8_t* registro, uint32_t tamano) = 0;
};
