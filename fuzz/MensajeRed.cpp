// Fuzz target: the bytes of one network message, as any peer may send them. They must be refused
// or kept whole; a message kept must be of a known kind with its kind's length, and its texts and
// fields must read inside it.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "net/MensajeRed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    MensajeRed m;
    if (!m.Inicializa(datos, static_cast<uint32_t>(tamano), 2, 0)) return 0;
    const int32_t tipo = m.GetTipo();
    if (tipo < 0 || tipo >= NUM_TIPOS_MENSAJE_RED || m.GetTamano() != tamano) __builtin_trap();
    if (tipo != CHAT && tipo != SEND_ID_QUICKSAVE && tipo != ORDENES_USUARIO &&
        m.GetTamano() != MensajeRed::GetLongitud(tipo, 0))
        __builtin_trap();
    if (std::memcmp(m.GetDatos(), datos, tamano) != 0) __builtin_trap();
    // Every reader stays inside the bytes.
    size_t suma = m.GetTexto().size() + m.GetMisionQuicksave().size() + std::strlen(m.GetNombreTipo());
    for (uint32_t o = 0; o < 60; ++o) suma += static_cast<uint32_t>(m.Get32(o)) + m.Get8(o);
    if (tipo == CHAT && m.GetTexto().size() + 2 != tamano) __builtin_trap();
    if (tipo == SEND_ID_QUICKSAVE && m.GetIdQuicksave().size() + m.GetMisionQuicksave().size() + 3 != tamano)
        __builtin_trap();
    auto copia = m.Copia();
    if (copia->GetTamano() != m.GetTamano()) __builtin_trap();
    return static_cast<int>(suma & 0);
}
