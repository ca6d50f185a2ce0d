#pragma once
// Who is playing and which mission is current: the active profile and the current mission's
// folder and file name. Menus and screens ask it to start missions, go on through the campaign,
// record results and save or load games; it builds the save-file names and checks that a file
// exists before it asks the application to load it. It also reads and writes the simple save
// file (the mission, the camera and where every bicho stands) over a compressed stream.
#include <cstdint>
#include <optional>
#include <string>

#include "data/SesionJugadorServicios.h"

class SistemaFicheros;

// The holder of one simple save or load.
struct PartidaSencilla {
    static constexpr uint32_t kTamTexto = 260;
    bool enUso = false;
    char fichero[kTamTexto] = {};
    char carpeta[kTamTexto] = {};
};

class SesionJugador {
public:
    static constexpr uint32_t kTamNombreFichero = 260;

    SesionJugador() = default;
    ~SesionJugador() { Libera(); }
    SesionJugador(const SesionJugador&) = delete;
    SesionJugador& operator=(const SesionJugador&) = delete;

    // No profile, no mission; 0.
    int32_t Inicializa();
    void Libera();
    bool IsInicializado() const { return inicializado; }

    // The services it works through (each may stay absent); the file system defaults to
    // g_SistemaFicheros.
    void PonAplicacion(AplicacionSesion* a) { aplicacion = a; }
    void PonCampana(CampanaSesion* c) { campana = c; }
    void PonMision(MisionSesion* m) { mision = m; }
    void PonSistemaFicheros(SistemaFicheros* s) { sistema = s; }

    // ---- Profile and mission ----
    void SetPerfil(int32_t perfil) { perfilActivo = perfil; }
    int32_t GetPerfil() const { return perfilActivo; }
    // Replaces both texts by copies; a null argument leaves that text null.
    void SetMision(const char* carpeta, const char* fichero);
    const char* GetCarpetaMision() const { return carpetaMision ? carpetaMision->c_str() : nullptr; }
    const char* GetFicheroMision() const { return ficheroMision ? ficheroMision->c_str() : nullptr; }
    ProgresoPerfil* GetProgreso();

    void IniciaMision(bool soloBriefing);
    void GrabaProgreso();
    void IniciaMisionCon(const char* texto, int32_t valor1, int32_t valor2);
    void IniciaRolling(const char* fichero, const char* carpetaCapturas, uint8_t modoTerminal, uint8_t cursorVisible,
                       uint8_t traza, uint8_t lecturaDirecta, uint8_t reproduccion);
    // The mission that follows the current one in the campaign, cut to the buffers' lengths.
    bool GetMisionSiguiente(char* carpeta, uint32_t longCarpeta, char* fichero, uint32_t longFichero);
    bool HayMisionSiguiente();
    bool IniciaMisionSiguiente();
    void GrabaEstadisticas(const int32_t valores[9]);
    int32_t GrabaDatosMision(int32_t slot, const char* descripcion, const char* fecha, const char* hora);

    // ---- Saved games ----
    bool CargaRapida();
    bool CargaRapidaRed();
    bool CargaPartidaSlot(int32_t slot);
    void GrabaRapida();
    void GrabaPartidaSlot(int32_t slot);
    // Queues the slot's save and keeps its texts: the slot is described in the profiles file only
    // once the application reports that very file saved (`PartidaGrabada`), so that a failed save
    // leaves the slot as it was.
    void GrabaPartidaSlot(int32_t slot, const char* descripcion, const char* fecha, const char* hora);
    // The application's answer to a queued save of that file.
    void PartidaGrabada(const char* fichero, bool grabada);
    void PideCargaRed();

    void GetNombreCargaRapida(char* buffer, uint32_t longitud) const;
    void GetNombreCargaRapidaSinPerfil(char* buffer, uint32_t longitud) const;
    void GetNombreCargaRapidaRed(char* buffer, uint32_t longitud) const;
    void GetNombrePartidaSlot(int32_t slot, char* buffer, uint32_t longitud) const;

    bool ExisteCargaRapida() const;
    bool ExisteCargaRapidaSinPerfil() const;
    bool ExisteCargaRapidaRed() const;
    bool ExistePartidaSlot(int32_t slot) const;

    // ---- Simple save file ----
    // 0 when the whole file was written; 1 when it could not be (the previous file stays).
    int32_t GrabaPartidaSencilla(const char* nombre);
    // 1 when the file is missing or damaged (nothing is loaded then); else the result of loading
    // the mission, 0 on success.
    int32_t CargaPartidaSencilla(PartidaSencilla& partida, const char* nombre);

private:
    SistemaFicheros* GetSistema() const;
    bool Existe(const char* nombre) const;
    // The quick-save name for the current state: the profile's, or "QS.SAV" without one.
    void NombreRapida(char* buffer, uint32_t longitud) const;
    bool PideCargaSiExiste(const char* nombre);
    int32_t EscribeSencilla(class CompresorFlujo& compresor, PartidaSencilla& partida);

    // A slot save waiting for the application's answer.
    struct GrabacionPendiente {
        bool pendiente = false;
        int32_t perfil = -1, slot = -1;
        std::string fichero, descripcion, fecha, hora;
    };

    bool inicializado = false;
    GrabacionPendiente grabacion;
    int32_t perfilActivo = -1;
    std::optional<std::string> ficheroMision;
    std::optional<std::string> carpetaMision;

    AplicacionSesion* aplicacion = nullptr;
    CampanaSesion* campana = nullptr;
    MisionSesion* mision = nullptr;
    SistemaFicheros* sistema = nullptr;
};

// The one session, created at start-up.
extern SesionJugador* g_SesionJugador;
