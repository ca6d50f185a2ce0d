// The multiplayer windows before a lobby: the connection window (a provider, and the host's address
// for remote TCP/IP), the session list (join one, or go on to create one), the network missions
// (the mission of a new session, hosted at once) and the session wait of a client started from
// the command line. They only call the network session and its connection; every error stays in
// the window as a notice in its popup.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "frontend/Menus/V_VentanaMenu.h"
#include "utils/FuenteGE.h"
#include "utils/LineaEdicion.h"
#include "utils/V_ElementoLista.h"

class ConexionRed;
class DuenosPersonajes;
class MisionesRed;
class PantallaFrontal;
class PartidaRed;
class V_Boton;
class V_Lista;
class V_VentanaConfirmacion;

// The network objects the multiplayer windows call. They are the program's and are made after the
// front end's windows, so a window asks for them each time it needs them; any may be null, and
// what would need it is then not done.
struct RedVentanas {
    ConexionRed* conexion = nullptr;
    PartidaRed* partida = nullptr;
    MisionesRed* misiones = nullptr;
    DuenosPersonajes* duenos = nullptr;
};
using BuscaRedVentanas = RedVentanas (*)();

// What every multiplayer window shares: the screen, the network objects and the notice popup.
class V_VentanaRed : public V_VentanaMenu {
public:
    // The popup "ERROR" and the window itself; 0, or non-zero when it could not be made.
    int32_t CreaRed(PantallaFrontal* pantalla, BuscaRedVentanas busca, int32_t tipo, const char* titulo,
                    const GERect& r);
    V_VentanaConfirmacion* GetConfirmacion() const { return confirmacion; }
    bool IsAvisoAbierto() const { return avisoAbierto; }
    // The four-character text id of the last notice opened ("" before one).
    const std::string& GetUltimoAviso() const { return ultimoAviso; }

protected:
    RedVentanas Red() const { return busca ? busca() : RedVentanas{}; }
    // The notice: the text in the popup, its answer coming back as a press of the sender.
    void Aviso(const char* id, V_Ventana* emisor);
    // Takes the popup's answer; the notice flag goes down once it has answered.
    void CierraAviso(V_Ventana* emisor);
    // The name the player goes by in the session: the command line's, else the active profile's.
    std::string GetNombreJugador() const;
    bool IsDesdeLineaComandos() const;

    PantallaFrontal* frontal = nullptr;
    FuenteGE fuenteLista;
    bool avisoAbierto = false;

private:
    BuscaRedVentanas busca = nullptr;
    V_VentanaConfirmacion* confirmacion = nullptr;  // a child
    std::string ultimoAviso;
};

// A provider's row: its caption, and "NODI" when it cannot be used.
class V_ElementoProveedor : public V_ElementoLista {
public:
    int32_t Crea(const FuenteVentana* fuente, const char* nombre, bool disponible);
    void Pinta(GELienzo& lienzo, int32_t x, int32_t y, bool seleccionado, bool editado) override;
    const std::string& GetNombre() const { return nombre; }

private:
    const FuenteVentana* fuente = nullptr;
    std::string nombre;
    bool disponible = false;
};

// A found session's row: its mission, its name and its number of players.
class V_ElementoSesion : public V_ElementoLista {
public:
    static constexpr int32_t X_TEXTO = 67;
    int32_t Crea(const FuenteVentana* fuente, const char* mision, const char* sesion, const char* tipo,
                 int32_t jugadores, bool unible);
    void Pinta(GELienzo& lienzo, int32_t x, int32_t y, bool seleccionado, bool editado) override;
    bool IsUnible() const { return unible; }
    const std::string& GetSesion() const { return sesion; }

private:
    const FuenteVentana* fuente = nullptr;
    std::string mision, sesion, tipo;
    int32_t jugadores = 0;
    bool unible = false;
    bool conocida = true;
};

// A network mission's row: its name and its index in the network mission list.
class V_ElementoMisionRed : public V_ElementoLista {
public:
    int32_t Crea(const FuenteVentana* fuente, const char* nombre, int32_t indice);
    void Pinta(GELienzo& lienzo, int32_t x, int32_t y, bool seleccionado, bool editado) override;
    int32_t GetIndice() const { return indice; }

private:
    const FuenteVentana* fuente = nullptr;
    std::string nombre;
    int32_t indice = -1;
};

class V_VentanaConexion : public V_VentanaRed {
public:
    static constexpr const char* kLibreria = "DATA\\MENUS\\CONECION.GRL";
    static constexpr const char* kFondo = "CONECION";
    static constexpr const char* kEtiquetaDireccion = "CONECION_SERVER_ADDR";
    static constexpr int32_t X_ETIQUETA = 161, Y_ETIQUETA = 360;
    static constexpr int32_t X_DIRECCION = 246, Y_DIRECCION = 394;
    static constexpr uint32_t kMaxDireccion = 40, kAnchoDireccion = 300;

    V_VentanaConexion();
    ~V_VentanaConexion() override;
    int32_t Crea(PantallaFrontal* pantalla, BuscaRedVentanas busca, int32_t tipo, const char* titulo, const GERect& r);
    void Muestra() override;
    void Oculta() override;
    void SetRect(const GERect& r) override;
    void Actualiza() override;
    void Pinta(GELienzo& lienzo) override;
    void Comando(V_Ventana* emisor, int32_t comando, int32_t parametro) override;
    bool ProcesaTecla(int32_t contexto, const EventoInput& evento) override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;

    V_Boton* GetBotonEmpezar() const { return empezar; }
    V_Lista* GetLista() const { return lista; }
    LineaEdicion& GetDireccion() { return direccion; }
    bool IsDireccionActiva() const { return lineaActiva != nullptr; }

private:
    int32_t GetTipoSeleccionado() const;
    void Conecta();
    void Vuelve();

    V_Boton* empezar = nullptr;  // a child
    V_Lista* lista = nullptr;  // a child while shown
    LineaEdicion direccion;
    LineaEdicion* lineaActiva = nullptr;
    int32_t ultimoSeleccionado = -2;
    std::unique_ptr<class GELibreriaGrafica> libreria;
};

class V_VentanaSesiones : public V_VentanaRed {
public:
    static constexpr const char* kLibreria = "DATA\\MENUS\\SESSION.GRL";
    static constexpr const char* kFondo = "SESSION";
    enum BotonSesiones : int32_t { UNIRSE = 0, CREAR, REFRESCAR, NUM_BOTONES };
    static constexpr int32_t kCuentaRefresco = 25;

    ~V_VentanaSesiones() override;
    int32_t Crea(PantallaFrontal* pantalla, BuscaRedVentanas busca, int32_t tipo, const char* titulo, const GERect& r);
    void Muestra() override;
    void Oculta() override;
    void SetRect(const GERect& r) override;
    void Actualiza() override;
    void Pinta(GELienzo& lienzo) override;
    void Comando(V_Ventana* emisor, int32_t comando, int32_t parametro) override;
    bool ProcesaTecla(int32_t contexto, const EventoInput& evento) override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;

    // Searches again and lists what it found, keeping the selection; a failed search goes back to
    // the connection window.
    void Refresca();
    V_Boton* GetBoton(int32_t cual) const { return cual >= 0 && cual < NUM_BOTONES ? botones[cual] : nullptr; }
    V_Lista* GetLista() const { return lista; }

private:
    void Une();
    void Reinicia();

    V_Boton* botones[NUM_BOTONES] = {};  // children
    V_Lista* lista = nullptr;  // a child while shown
    int32_t cuenta = 0;
};

class V_MenuMisionesRed : public V_VentanaRed {
public:
    static constexpr const char* kLibreria = "DATA\\MENUS\\missionsred.GRL";
    static constexpr const char* kFondo = "missionsred";
    static constexpr int32_t kBajadaPrimera = 11;

    ~V_MenuMisionesRed() override;
    int32_t Crea(PantallaFrontal* pantalla, BuscaRedVentanas busca, int32_t tipo, const char* titulo, const GERect& r);
    void Muestra() override;
    void Oculta() override;
    void SetRect(const GERect& r) override;
    void Comando(V_Ventana* emisor, int32_t comando, int32_t parametro) override;
    bool ProcesaTecla(int32_t contexto, const EventoInput& evento) override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;
    // The list: one row for each available network mission of that type, in list order.
    void LlenaLista(int32_t tipo);

    V_Boton* GetBotonEmpezar() const { return empezar; }
    V_Lista* GetLista() const { return lista; }

private:
    void Elige();
    void Vuelve();

    V_Boton* empezar = nullptr;  // a child
    V_Lista* lista = nullptr;  // a child while shown
    bool usada = false;
};

class V_VentanaEsperaSesion : public V_VentanaRed {
public:
    static constexpr const char* kLibreria = "DATA\\MENUS\\partidared.GRL";
    static constexpr const char* kFondo = "partidared";

    int32_t Crea(PantallaFrontal* pantalla, BuscaRedVentanas busca, int32_t tipo, const char* titulo, const GERect& r);
    void Muestra() override;
    void Actualiza() override;
    void Pinta(GELienzo& lienzo) override;
    bool ProcesaTecla(int32_t contexto, const EventoInput& evento) override;

private:
    int32_t cuenta = 0;
};
