// The headless backend: no window, no sound, no person. The picture is kept in memory, the
// cursor, the joystick and the clipboard are what the driver (a test, CI) says they are, and
// message boxes never wait.
#include <algorithm>
#include <cstring>
#include <mutex>
#include <utility>

#include "platform/Backend.h"
#include "platform/EstadoEntrada.h"

namespace plataforma {

namespace headless {

PantallaHeadless PantallaPorDefecto()
{
    PantallaHeadless p;
    auto modo = [](int32_t w, int32_t h, int32_t bytes, uint32_t r, uint32_t g, uint32_t b) {
        ModoPantalla m;
        m.ancho = w;
        m.alto = h;
        m.bytesPixel = bytes;
        m.mascaraR = r;
        m.mascaraG = g;
        m.mascaraB = b;
        return m;
    };
    for (auto [w, h] : {std::pair{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}}) {
        p.modos.push_back(modo(w, h, 2, 0xF800, 0x07E0, 0x001F));
        p.modos.push_back(modo(w, h, 4, 0xFF0000, 0x00FF00, 0x0000FF));
    }
    p.modos.push_back(modo(640, 480, 2, 0x7C00, 0x03E0, 0x001F));
    p.modos.push_back(modo(1920, 1080, 4, 0xFF0000, 0x00FF00, 0x0000FF));
    p.bitsEscritorio = 32;
    p.areaAncho = 1920;
    p.areaAlto = 1080 - 40;
    p.marco[0] = p.marco[2] = p.marco[3] = 2;
    p.marco[1] = 24;
    return p;
}

}  // namespace headless

namespace {

// What the driver sets, kept whether or not the headless backend is the active one so that a
// test may prepare it before `Inicia`.
struct EstadoHeadless {
    std::mutex cerrojo;
    int32_t cursorX = 0, cursorY = 0;
    bool cursorSobreVentana = false;
    std::vector<uint16_t> fotograma;
    int anchoFotograma = 0, altoFotograma = 0;
    int32_t respuesta = 0;
    bool hayJoystick = false;
    InfoJoystick infoJoystick;
    EstadoJoystick estadoJoystick;
    std::string portapapeles;
    headless::PantallaHeadless pantalla = headless::PantallaPorDefecto();
    int64_t blancos = 0;
};

EstadoHeadless& Estado()
{
    static EstadoHeadless estado;
    return estado;
}

class BackendHeadless final : public Backend {
public:
    bool IsHeadless() const override { return true; }

    int CreaVentana(const char*, int anchoPedido, int altoPedido, bool pantallaCompleta) override
    {
        if (anchoPedido <= 0 || altoPedido <= 0) return 1;
        existe = true;
        foco = true;
        ancho = anchoPedido;
        alto = altoPedido;
        completa = pantallaCompleta;
        minimizada = false;
        // Centred in the work area, as a new window of the desktop is.
        const headless::PantallaHeadless p = Pantalla();
        x = p.areaX + (p.areaAncho - (ancho + p.marco[0] + p.marco[2])) / 2;
        y = p.areaY + (p.areaAlto - (alto + p.marco[1] + p.marco[3])) / 2;
        return 0;
    }
    void DestruyeVentana() override
    {
        existe = false;
        foco = false;
        captura = false;
    }
    bool ExisteVentana() const override { return existe; }
    int CambiaModo(int anchoPedido, int altoPedido, bool pantallaCompleta) override
    {
        if (!existe || anchoPedido <= 0 || altoPedido <= 0) return 1;
        ancho = anchoPedido;
        alto = altoPedido;
        completa = pantallaCompleta;
        return 0;
    }
    void MuestraVentana() override {}
    bool TieneFoco() const override { return existe && foco; }
    void DaFoco() override { foco = existe; }
    void TamanoCliente(int& anchoCliente, int& altoCliente) const override
    {
        anchoCliente = existe ? ancho : 0;
        altoCliente = existe ? alto : 0;
    }
    void TraeAlFrente() override
    {
        minimizada = false;
        DaFoco();
    }

    std::vector<ModoPantalla> ModosPantalla() override { return Pantalla().modos; }
    int32_t BitsEscritorio() override { return Pantalla().bitsEscritorio; }
    bool AreaTrabajo(int32_t& areaX, int32_t& areaY, int32_t& areaAncho, int32_t& areaAlto) override
    {
        const headless::PantallaHeadless p = Pantalla();
        if (p.areaAncho <= 0 || p.areaAlto <= 0) return false;
        areaX = p.areaX;
        areaY = p.areaY;
        areaAncho = p.areaAncho;
        areaAlto = p.areaAlto;
        return true;
    }
    void MarcoVentana(int32_t& izquierda, int32_t& arriba, int32_t& derecha, int32_t& abajo) override
    {
        const headless::PantallaHeadless p = Pantalla();
        izquierda = p.marco[0];
        arriba = p.marco[1];
        derecha = p.marco[2];
        abajo = p.marco[3];
    }
    bool PosicionVentana(int32_t& salidaX, int32_t& salidaY) override
    {
        salidaX = x;
        salidaY = y;
        return existe;
    }
    void ColocaVentana(int32_t destinoX, int32_t destinoY) override
    {
        x = destinoX;
        y = destinoY;
    }
    void MuestraSinActivar(bool enIcono) override { minimizada = enIcono && existe; }
    bool Minimizada() const override { return minimizada; }
    bool EsperaBlancoVertical() override
    {
        auto& e = Estado();
        std::lock_guard<std::mutex> guarda(e.cerrojo);
        if (!existe || !e.pantalla.esperaBlancos) return false;
        ++e.blancos;
        return true;
    }
    void MuestraPuntero(bool visible) override { punteroVisible = visible; }
    bool PunteroVisible() const override { return punteroVisible; }

    void Presenta(const uint16_t* pixeles, int anchoImagen, int altoImagen, int pitch) override
    {
        if (pixeles == nullptr || anchoImagen <= 0 || altoImagen <= 0 || pitch < anchoImagen * 2) return;
        auto& e = Estado();
        std::lock_guard<std::mutex> guarda(e.cerrojo);
        e.fotograma.resize(static_cast<size_t>(anchoImagen) * static_cast<size_t>(altoImagen));
        const auto* origen = reinterpret_cast<const uint8_t*>(pixeles);
        for (int fila = 0; fila < altoImagen; ++fila)
            std::memcpy(&e.fotograma[static_cast<size_t>(fila) * anchoImagen],
                        origen + static_cast<size_t>(fila) * pitch, static_cast<size_t>(anchoImagen) * 2);
        e.anchoFotograma = anchoImagen;
        e.altoFotograma = altoImagen;
    }

    // Injected events go straight into the shared queue.
    void Bombea() override {}
    void AlTomarEvento(const EventoPlataforma& evento) override
    {
        if (evento.tipo == TipoEvento::Activacion) foco = evento.activa && existe;
        if (evento.tipo == TipoEvento::Activacion && !evento.activa) captura = false;
    }
    bool TeclaActivada(int32_t tecla) const override { return Entrada().Activada(tecla); }

    bool PosicionCursor(int32_t& cursorX, int32_t& cursorY) override
    {
        auto& e = Estado();
        std::lock_guard<std::mutex> guarda(e.cerrojo);
        cursorX = e.cursorX;
        cursorY = e.cursorY;
        return existe && e.cursorSobreVentana;
    }
    void ColocaCursor(int32_t cursorX, int32_t cursorY) override
    {
        auto& e = Estado();
        std::lock_guard<std::mutex> guarda(e.cerrojo);
        e.cursorX = cursorX;
        e.cursorY = cursorY;
    }
    void Captura(bool activa) override { captura = activa && existe; }
    bool TieneCaptura() const override { return captura; }
    void Confina(bool) override {}

    void EntradaTexto(bool) override {}
    bool CopiaTexto(const std::string& texto) override
    {
        auto& e = Estado();
        std::lock_guard<std::mutex> guarda(e.cerrojo);
        e.portapapeles = texto;
        return true;
    }
    bool PegaTexto(std::string& texto) override
    {
        auto& e = Estado();
        std::lock_guard<std::mutex> guarda(e.cerrojo);
        texto = e.portapapeles;
        return true;
    }

    bool HayJoystick() override
    {
        auto& e = Estado();
        std::lock_guard<std::mutex> guarda(e.cerrojo);
        return e.hayJoystick;
    }
    bool LeeJoystick(EstadoJoystick& estado) override
    {
        auto& e = Estado();
        std::lock_guard<std::mutex> guarda(e.cerrojo);
        if (!e.hayJoystick) return false;
        estado = e.estadoJoystick;
        return true;
    }
    bool DescribeJoystick(InfoJoystick& info) override
    {
        auto& e = Estado();
        std::lock_guard<std::mutex> guarda(e.cerrojo);
        if (!e.hayJoystick) return false;
        info = e.infoJoystick;
        return true;
    }

    bool MuestraMensaje(const char*, const char*, uint32_t, int32_t&) override { return false; }

private:
    static headless::PantallaHeadless Pantalla()
    {
        auto& e = Estado();
        std::lock_guard<std::mutex> guarda(e.cerrojo);
        return e.pantalla;
    }

    bool existe = false;
    bool foco = false;
    bool minimizada = false;
    bool punteroVisible = true;
    int32_t x = 0, y = 0;
    bool captura = false;
    bool completa = false;
    int ancho = 0, alto = 0;
};

}  // namespace

std::unique_ptr<Backend> CreaBackendHeadless() { return std::make_unique<BackendHeadless>(); }

int32_t RespuestaHeadlessPendiente()
{
    auto& e = Estado();
    std::lock_guard<std::mutex> guarda(e.cerrojo);
    return e.respuesta;
}

namespace headless {

void InyectaEvento(const EventoPlataforma& evento) { Entrada().Encola(evento); }

void PonCursor(int32_t x, int32_t y, bool sobreVentana)
{
    auto& e = Estado();
    std::lock_guard<std::mutex> guarda(e.cerrojo);
    e.cursorX = x;
    e.cursorY = y;
    e.cursorSobreVentana = sobreVentana;
}

void PonTecla(int32_t teclaVirtual, bool abajo) { Entrada().PonTecla(teclaVirtual, abajo); }

const std::vector<uint16_t>& UltimoFotograma(int& ancho, int& alto)
{
    auto& e = Estado();
    std::lock_guard<std::mutex> guarda(e.cerrojo);
    ancho = e.anchoFotograma;
    alto = e.altoFotograma;
    return e.fotograma;
}

void RespuestaMensajes(int32_t respuesta)
{
    auto& e = Estado();
    std::lock_guard<std::mutex> guarda(e.cerrojo);
    e.respuesta = respuesta;
}

void MueveRatonRelativo(int32_t dx, int32_t dy, int32_t dz) { Entrada().SumaMovimiento(dx, dy, dz); }

void ConectaJoystick(const InfoJoystick& info)
{
    auto& e = Estado();
    std::lock_guard<std::mutex> guarda(e.cerrojo);
    e.hayJoystick = true;
    e.infoJoystick = info;
    e.estadoJoystick = EstadoJoystick{};
}

void DesconectaJoystick()
{
    auto& e = Estado();
    std::lock_guard<std::mutex> guarda(e.cerrojo);
    e.hayJoystick = false;
}

void PonEstadoJoystick(const EstadoJoystick& estado)
{
    auto& e = Estado();
    std::lock_guard<std::mutex> guarda(e.cerrojo);
    e.estadoJoystick = estado;
}

void PonPortapapeles(const std::string& texto)
{
    auto& e = Estado();
    std::lock_guard<std::mutex> guarda(e.cerrojo);
    e.portapapeles = texto;
}

void PonPantalla(const PantallaHeadless& pantalla)
{
    auto& e = Estado();
    std::lock_guard<std::mutex> guarda(e.cerrojo);
    e.pantalla = pantalla;
}

int64_t BlancosVerticales()
{
    auto& e = Estado();
    std::lock_guard<std::mutex> guarda(e.cerrojo);
    return e.blancos;
}

}  // namespace headless

}  // namespace plataforma
