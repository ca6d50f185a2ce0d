#include "utils/LineaEdicion.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "platform/Plataforma.h"
#include "utils/FuenteVentana.h"

namespace {

constexpr int32_t TECLA_BORRAR_ATRAS = 8, TECLA_ENTER = 13, TECLA_ESC = 27, TECLA_FIN = 35, TECLA_INICIO = 36,
                  TECLA_IZQUIERDA = 37, TECLA_DERECHA = 39, TECLA_INSERTAR = 45, TECLA_SUPRIMIR = 46, TECLA_C = 'C',
                  TECLA_V = 'V';
constexpr int32_t FOTOGRAMAS_PARPADEO = 4;

}  // namespace

void LineaEdicion::Inicializa(const FuenteVentana* nuevaFuente, int32_t nx, int32_t ny, uint32_t maximo,
                              uint32_t anchoMaximo, const char* inicial, uint16_t nuevoColor, bool ime)
{
    if (inicializada) Libera();
    fuente = nuevaFuente;
    x = nx;
    y = ny;
    longitudMax = maximo;
    anchoMax = anchoMaximo;
    color = nuevoColor;
    modoIME = ime;
    texto.assign(static_cast<size_t>(longitudMax) + 1, '\0');
    medida.assign(static_cast<size_t>(longitudMax) + 1, '\0');
    inicializada = true;
    SetTexto(inicial);
    insertar = false;
    contadorParpadeo = 0;
    cursorVisible = false;
    cursor = Longitud();
}

void LineaEdicion::Libera()
{
    texto.clear();
    medida.clear();
    texto.shrink_to_fit();
    medida.shrink_to_fit();
    inicializada = false;
    cursor = 0;
}

void LineaEdicion::SetTexto(const char* nuevo)
{
    if (!inicializada) return;
    std::fill(texto.begin(), texto.end(), '\0');
    if (nuevo) std::strncpy(texto.data(), nuevo, longitudMax);
    reemplazoPendiente = true;
    // The cursor stays, but never beyond the new text.
    if (cursor > Longitud()) cursor = Longitud();
}

uint32_t LineaEdicion::Longitud() const { return inicializada ? static_cast<uint32_t>(std::strlen(texto.data())) : 0; }

bool LineaEdicion::IsDobleByte() const { return modoIME && fuente && fuente->IsDobleByte(); }

void LineaEdicion::HazReemplazo()
{
    if (!reemplazoPendiente) return;
    std::fill(texto.begin(), texto.end(), '\0');
    if (longitudMax > 0) texto[0] = ' ';
    cursor = 0;
    reemplazoPendiente = false;
}

void LineaEdicion::QuitaEn(uint32_t posicion)
{
    const uint32_t largo = Longitud();
    if (posicion >= largo) return;
    std::memmove(&texto[posicion], &texto[posicion + 1], largo - posicion);
}

void LineaEdicion::Pinta(GELienzo& lienzo)
{
    if (!inicializada) return;
    const int32_t desplazamiento = fuente ? fuente->GetDesplazamientoComun() : 0;
    if (fuente) fuente->PintaTexto(lienzo, x, y + desplazamiento, texto.data(), color, 1);
    if (++contadorParpadeo >= FOTOGRAMAS_PARPADEO) {
        contadorParpadeo = 0;
        cursorVisible = !cursorVisible;
    }
    if (!cursorVisible || !fuente) return;
    std::fill(medida.begin(), medida.end(), '\0');
    std::memcpy(medida.data(), texto.data(), std::min(cursor, Longitud()));
    const GERect r = fuente->GetRectTexto(x, y + desplazamiento, medida.data());
    fuente->PintaTexto(lienzo, r.x + r.ancho, y + desplazamiento, "_", color, 1);
}

void LineaEdicion::PintaEn(const FuenteVentana* nuevaFuente, GELienzo& lienzo, int32_t nx, int32_t ny)
{
    fuente = nuevaFuente;
    x = nx;
    y = ny;
    Pinta(lienzo);
}

int32_t LineaEdicion::ProcesaTecla(const EventoInput& evento, bool* tratado)
{
    bool actua = false;
    int32_t resultado = RESULTADO_NADA;
    if (inicializada && evento.tipo == EVT_TECLA_PULSADA) {
        resultado = ProcesaTeclaPulsada(evento.param1, evento.modificadores);
        actua = resultado >= 0;
        if (resultado < 0) resultado = RESULTADO_NADA;
    } else if (inicializada && evento.tipo == EVT_CARACTER) {
        Escribe(evento.param1);
        actua = true;
    }
    if (tratado) *tratado = actua;
    return resultado;
}

// The key table; -1 for a key the line does not act on.
int32_t LineaEdicion::ProcesaTeclaPulsada(int32_t tecla, int32_t modificadores)
{
    const bool doble = IsDobleByte();
    switch (tecla) {
    case TECLA_ENTER: return RESULTADO_ENTER;
    case TECLA_ESC: return RESULTADO_ESC;
    case TECLA_BORRAR_ATRAS:
        if (doble) return RESULTADO_NADA;
        HazReemplazo();
        if (cursor > 0) QuitaEn(--cursor);
        return RESULTADO_NADA;
    case TECLA_FIN:
    case TECLA_INICIO:
    case TECLA_IZQUIERDA:
    case TECLA_DERECHA:
    case TECLA_INSERTAR:
    case TECLA_SUPRIMIR: break;
    case TECLA_C:
    case TECLA_V:
        if (modificadores != MOD_CONTROL) return -1;
        if (doble) return RESULTADO_NADA;
        if (tecla == TECLA_C)
            plataforma::CopiaAlPortapapeles(texto.data());
        else
            Pega();
        return RESULTADO_NADA;
    default: return -1;
    }
    if (doble) return RESULTADO_NADA;
    reemplazoPendiente = false;
    const uint32_t largo = Longitud();
    switch (tecla) {
    case TECLA_FIN: {
        uint32_t fin = largo;
        while (fin > 0 && texto[fin - 1] == ' ') --fin;
        cursor = fin;
        break;
    }
    case TECLA_INICIO: cursor = 0; break;
    case TECLA_IZQUIERDA:
        if (cursor > 0) --cursor;
        break;
    case TECLA_DERECHA:
        if (cursor < longitudMax && cursor < largo) ++cursor;
        break;
    case TECLA_INSERTAR: insertar = !insertar; break;
    case TECLA_SUPRIMIR: QuitaEn(cursor); break;
    default: break;
    }
    return RESULTADO_NADA;
}

bool LineaEdicion::Acepta(int32_t c) const
{
    if (IsDobleByte()) return c > 255 || (c >= 33 && c <= 254 && c != '"');
    // Single-byte fonts: printable, not the double quote, and drawn by the font.
    return c >= 32 && c <= 255 && c != '"' && fuente && fuente->GetAnchoCaracter(c) > 0;
}

void LineaEdicion::Escribe(int32_t c)
{
    const bool aceptado = Acepta(c);
    HazReemplazo();
    if (!aceptado || cursor >= longitudMax) return;

    // Two bytes only for the characters an input method composes; any single byte is one.
    const bool dosBytes = c > 255;
    const uint32_t bytes = dosBytes ? 2 : 1;
    const uint32_t largo = Longitud();
    std::string ampliado(texto.data());
    if (dosBytes) ampliado += static_cast<char>((c >> 8) & 0xFF);
    ampliado += static_cast<char>(c & 0xFF);
    const uint32_t ancho = fuente ? static_cast<uint32_t>(fuente->GetAnchoTexto(ampliado.c_str())) : 0;
    const bool cabeAncho = ancho <= anchoMax;

    // The text never grows beyond the buffer: a full line refuses what would lengthen it.
    uint32_t nuevoLargo = largo;
    bool cabe;
    if (insertar) {
        cabe = cabeAncho;
        nuevoLargo = largo + bytes;
    } else {
        cabe = cabeAncho || cursor < largo;
        nuevoLargo = std::max(largo, cursor + bytes);
    }
    if (!cabe || nuevoLargo > longitudMax) return;

    if (insertar) std::memmove(&texto[cursor + bytes], &texto[cursor], largo - cursor + 1);
    if (dosBytes) texto[cursor++] = static_cast<char>((c >> 8) & 0xFF);
    texto[cursor++] = static_cast<char>(c & 0xFF);
    texto[nuevoLargo] = '\0';
}

void LineaEdicion::Pega()
{
    std::string pegado;
    if (!plataforma::PegaDelPortapapeles(pegado)) return;
    for (unsigned char c : pegado) {
        if (c == '\r' || c == '\n' || c == '\0') break;
        Escribe(c);
    }
}
